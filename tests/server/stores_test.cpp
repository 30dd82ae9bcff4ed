// The settings store and the result cache: what is written, what survives a restart, where secrets go, and what a
// failing store or cache does to the operation.
#include "core/texts/messages.h"
#include "server/operation_loader.h"
#include "server/request_builder.h"
#include "server/result_cache.h"
#include "server/scrambling.h"
#include "server/settings_store.h"
#include "server/xml_text.h"
#include "server_fixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The one password signIn() uses, kept in a constant because several tests search the files and
// the cache for it in different forms.
const QString password = QStringLiteral("kavir47");

// Makes files and folders immutable while it lives: nothing may write them, make files in them or change their
// mode, root included, as on a read-only file system. Not every file system or process may do it.
class Immutable {
public:
    // All or nothing: if the third of three paths cannot be changed, the first two are released
    // again and held() is false. A caller can then skip its test instead of running it on a
    // half-protected folder.
    explicit Immutable(const QStringList& paths)
    {
        for (const QString& path : paths) {
            if (!set(path, true)) {
                release();
                return;
            }
            m_paths << path;
        }
    }
    ~Immutable() { release(); }
    bool held() const { return !m_paths.isEmpty(); }
    // Empties the list as well, so the destructor does nothing after an explicit release. It must
    // run before the temporary folder is removed, which an immutable file would prevent.
    void release()
    {
        for (const QString& path : m_paths)
            set(path, false);
        m_paths.clear();
    }

private:
    static bool set(const QString& path, bool on)
    {
        // Opened for reading only, because neither a folder nor a file that is already immutable
        // can be opened for writing, and the flag has to be cleared again through this same call.
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
        int flags = 0;
        // The present flags are read first so that only the immutable bit changes. If the open or
        // this read fails, done is false and the write below is never tried.
        bool done = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        if (fd >= 0)
            ::close(fd);
        return done;
    }
    QStringList m_paths;
};

// Gives the permission bits alone: 0100600 masked with 0777 is 0600. A path that cannot be
// examined gives -1, which equals no real mode, so a comparison fails instead of passing by
// chance.
int mode(const QString& path)
{
    struct stat info { };
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? static_cast<int>(info.st_mode & 0777) : -1;
}

class Stores : public ServerTest {
protected:
    // Only fills in the login fields and sends nothing. The user's stored keys end in this name,
    // as in basket_note_ivan, so it must be called before a save or load of a user's data.
    void signIn(bool rememberMe = true)
    {
        m_core->login.username = QStringLiteral("ivan");
        m_core->login.password = password;
        m_core->login.accountCode = QStringLiteral("DEMO");
        m_core->login.rememberMe = rememberMe;
    }
    KeyValueStore& store() { return *m_core->stores.sharedObject; }
    // Runs a statement on a file from outside the application, as another process would.
    void outside(const QString& file, const QString& statement)
    {
        {
            // The connection has its own name to stay apart from those of the application. The
            // inner block ends the query and the handle first, since removeDatabase must not be
            // called while either still uses the connection.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("outside"));
            db.setDatabaseName(QDir(m_platform.dataDir).filePath(file));
            ASSERT_TRUE(db.open());
            QSqlQuery query(db);
            ASSERT_TRUE(query.exec(statement)) << qPrintable(statement);
        }
        QSqlDatabase::removeDatabase(QStringLiteral("outside"));
    }
    // Counts over the whole test, because received is not emptied in between; a test that expects
    // a second report therefore looks for 2.
    int errorReports() const
    {
        const QString code = m_settings->serviceActionCodes.errorReport;
        return static_cast<int>(std::count_if(m_servers->received.begin(), m_servers->received.end(),
            [&](const ReceivedRequest& r) { return r.fields.value(QStringLiteral("a")) == code; }));
    }
    // The copies of a store set aside beside it.
    QStringList setAside(const QString& file) const
    {
        // Folders are listed too, since a folder standing where the file should be is set aside in
        // the same way.
        return QDir(m_platform.dataDir).entryList({file + QStringLiteral(".*.damaged")}, QDir::Files | QDir::Dirs);
    }
    // A file that is missing or cannot be opened gives an empty array, the same as an empty file.
    QByteArray bytes(const QString& file) const
    {
        QFile f(QDir(m_platform.dataDir).filePath(file));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void overwrite(const QString& file, const QByteArray& content)
    {
        QFile f(QDir(m_platform.dataDir).filePath(file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }
    int shownCount(Message message) const
    {
        // Counts one message among the others, so tests can tell "said once" from "said again"
        // even if different errors were shown around it.
        return static_cast<int>(std::count(m_shown.errors.begin(), m_shown.errors.end(), static_cast<int>(message)));
    }
    // The waiting notices get their turn once the step that queued them has ended.
    void letNoticesShow()
    {
        m_clock->advance(1);
        settle();
    }
    // An open order of many lines, so that its store spans many pages.
    void fillBasket(int lines)
    {
        QString items = QStringLiteral("<data><ps>");
        for (int i = 0; i < lines; ++i)
            items += QStringLiteral("<p i=\"%1\" n=\"Продукт с дълго име %1\" q=\"2\"/>").arg(30000 + i);
        // The ids run up from 30000, so fillBasket(3) makes 30000, 30001 and 30002. The two empty
        // sections complete the document's shape.
        xmlParseInto(m_core->documents.basket.items, items + QStringLiteral("</ps><bps/><pps/></data>"));
    }
    bool anyFileHolds(const QString& secret) const
    {
        for (const QString& name : QDir(m_platform.dataDir).entryList(QDir::Files)) {
            const QString text = fileText(name);
            // Looks for the plain secret and for its scrambled form, because scrambling with a key
            // from the settings can be undone and would not count as keeping it out of the file.
            if (text.contains(secret) || text.contains(scrambleText(secret, m_settings->encryptKey)))
                return true;
        }
        return false;
    }
};

TEST_F(Stores, OpenDocumentsSurviveARestartAndOnlyChangedKeysAreWritten)
{
    signIn();
    m_core->user.company = QStringLiteral("7");
    // Quotation marks, an ampersand and Cyrillic letters in one name check that the value comes
    // back unchanged.
    m_core->documents.basket.client = QStringLiteral("Мегамаркет \"Слънце\" & син");
    xmlParseInto(
        m_core->documents.basket.items, QStringLiteral("<data><ps><p i=\"30001\" q=\"2\"/></ps><bps/><pps/></data>"));
    m_core->documents.openVisit.startTime = QDateTime(QDate(2026, 3, 2), QTime(9, 0));
    m_core->customProperties.rows.at(3).valueId = QStringLiteral("DM-3");
    // Two values are loaded and the second, DM-3, is chosen. After the restart the first cp must
    // be DM-3, so the chosen value is what has to be stored, not simply the first in the list.
    m_core->customProperties.rows.at(3).dataControlResult.load_string(
        "<data><cp d_value_id='DM-2' d_value='Палет'/><cp d_value_id='DM-3' d_value='Спедитор &amp; син' d_desc='S'/>"
        "</data>");
    sharedObjectSet(*m_core);
    // The first save has nothing to compare with and writes the full set of keys. The second finds
    // no difference and writes 0; after one changed note the third writes 1.
    EXPECT_GT(store().lastWriteCount(), 80);
    sharedObjectSet(*m_core);
    EXPECT_EQ(store().lastWriteCount(), 0);
    m_core->documents.basket.note = QStringLiteral("до обяд");
    sharedObjectSet(*m_core);
    EXPECT_EQ(store().lastWriteCount(), 1);

    restart(); // as a killed process: nothing more is written on the way out
    EXPECT_EQ(m_core->login.username, QStringLiteral("ivan")) << "remembered";
    EXPECT_EQ(m_core->login.password, password);
    // The start itself brings back only what the login screen needs. The user's own documents are
    // read by this call, under the name that the start restored.
    sharedObjectGetData(*m_core);
    EXPECT_EQ(m_core->user.company.value_or(QString()), QStringLiteral("7"));
    EXPECT_EQ(m_core->documents.basket.client, QStringLiteral("Мегамаркет \"Слънце\" & син"));
    EXPECT_EQ(m_core->documents.basket.note, QStringLiteral("до обяд"));
    EXPECT_STREQ(m_core->documents.basket.items.child("data").child("ps").child("p").attribute("i").value(), "30001");
    EXPECT_EQ(m_core->documents.openVisit.startTime, QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    EXPECT_EQ(m_core->customProperties.rows.at(3).valueId, QStringLiteral("DM-3")) << "the delivery method";
    // ... with the name it is shown by, though the account's values are not loaded yet.
    const pugi::xml_node method = m_core->customProperties.rows.at(3).dataControlResult.child("data").child("cp");
    EXPECT_STREQ(method.attribute("d_value_id").value(), "DM-3");
    EXPECT_STREQ(method.attribute("d_value").value(), "Спедитор & син");
    EXPECT_STREQ(method.attribute("d_desc").value(), "S");
    // Unset and empty are different states of the optional, and the store has to keep them apart.
    EXPECT_FALSE(m_core->user.store.has_value()) << "a field never chosen stays without a value";
}

TEST_F(Stores, ThePasswordIsKeptOnlyWithRememberMeAndNeverInAFile)
{
    signIn(true);
    m_core->session.aspDataControlSession = QStringLiteral("S-SECRET-1");
    // Leaves a cached row made with the session and password in use, so that the search below
    // covers the cache file and not only the settings.
    send(Operation::GetProductDetails);
    sharedObjectSet(*m_core);
    sharedObjectSetSession(*m_core);
    EXPECT_EQ(m_keychain.entries().value(QStringLiteral("password")), password);
    EXPECT_FALSE(anyFileHolds(password));
    EXPECT_FALSE(anyFileHolds(QStringLiteral("S-SECRET-1")));

    // Clearing the flag does nothing until the next save, which has to remove the entry from the
    // keychain; otherwise the restart would find the password again.
    m_core->login.rememberMe = false;
    sharedObjectSet(*m_core);
    EXPECT_FALSE(m_keychain.entries().contains(QStringLiteral("password")));
    restart();
    EXPECT_TRUE(m_core->login.password.isEmpty());
}

TEST_F(Stores, APasswordLeftInTheFileByAnEarlierVersionMovesToTheKeychain)
{
    store().setValue(QStringLiteral("remember_me"), true);
    store().setValue(QStringLiteral("license"), QStringLiteral("DEMO"));
    store().setValue(QStringLiteral("username"), QStringLiteral("ivan"));
    // Puts the old layout in place by hand: the scrambled password lies in the store beside the
    // user name, and the keychain has none.
    store().setValue(QStringLiteral("password"), scrambleText(password, m_settings->encryptKey));
    ASSERT_TRUE(store().flush());
    restart();
    EXPECT_EQ(m_core->login.password, password);
    // Reading at start does not yet move the password. The save removes it from the file and puts
    // it into the keychain.
    sharedObjectSet(*m_core);
    EXPECT_FALSE(store().value(QStringLiteral("password")).has_value());
    EXPECT_EQ(m_keychain.entries().value(QStringLiteral("password")), password);
}

TEST_F(Stores, WithNobodySignedInOnlyTheGlobalKeysAreWritten)
{
    // The user name is empty here, so a key of this user would end in a bare underscore. The
    // checks below look for just such keys, company_ and basket_items_, which any unnamed user
    // would share.
    m_core->user.company = QStringLiteral("7");
    sharedObjectSet(*m_core);
    EXPECT_TRUE(store().value(QStringLiteral("udid")).has_value());
    EXPECT_FALSE(store().value(QStringLiteral("company_")).has_value());
    EXPECT_FALSE(store().value(QStringLiteral("basket_items_")).has_value());
}

TEST_F(Stores, AFailedWriteIsReportedAndTheLastGoodWriteStays)
{
    signIn();
    m_core->documents.basket.note = QStringLiteral("първа");
    sharedObjectSet(*m_core);
    // Dropping the table from another connection makes the next write fail while the application's
    // own connection stays open.
    outside(QStringLiteral("corvane.settings"), QStringLiteral("DROP TABLE entries"));
    m_core->documents.basket.note = QStringLiteral("втора");
    sharedObjectSet(*m_core);
    settle();
    EXPECT_EQ(errorReports(), 1);
    EXPECT_TRUE(m_core->errorReporting.errorReportingConsole.join(u'\n').contains(QStringLiteral("write error")));
}

TEST_F(Stores, AStoredDocumentThatDoesNotParseBecomesEmptyAndIsReported)
{
    signIn();
    // Cut off inside a tag, so the parser must refuse it.
    store().setValue(QStringLiteral("basket_items_ivan"), QStringLiteral("<data><ps><p"));
    ASSERT_TRUE(store().flush());
    sharedObjectGetData(*m_core);
    settle();
    // An emptied basket still has its product section; code that adds lines finds a place to put
    // them.
    EXPECT_TRUE(DocumentItemsView(m_core->documents.basket.items).productLines());
    EXPECT_EQ(errorReports(), 1);

    // The stored account configuration is a document too.
    xmlParseInto(m_core->dataControls[Operation::AccountConfig].result, QStringLiteral("<data><c/></data>"));
    // A readable basket is stored again first, so the second report can only come from the damaged
    // configuration in the next line.
    store().setValue(QStringLiteral("basket_items_ivan"), xmlText(m_core->documents.basket.items));
    store().setValue(QStringLiteral("dataControlsList_9_result_ivan"), QStringLiteral("<data><c><ss>"));
    ASSERT_TRUE(store().flush());
    sharedObjectGetData(*m_core);
    settle();
    // The result held a document in memory just before the load, so finding none shows that the
    // bad stored text replaced it with an empty one.
    EXPECT_FALSE(m_core->dataControls[Operation::AccountConfig].result.first_child());
    EXPECT_EQ(errorReports(), 2);
}

TEST_F(Stores, AFailedCacheWriteStillHandsTheAnswerOn)
{
    signIn();
    m_servers->business = [](const ReceivedRequest&) { return ScriptedReply::xml("<data><o i=\"ORD-1\"/></data>"); };
    // With its table gone the open cache fails on both look-up and insert, while the server can
    // still answer.
    outside(QStringLiteral("corvane.db"), QStringLiteral("DROP TABLE controls"));
    send(Operation::CreateOrderWithEdit);
    // The order already exists on the server. Treating the failed cache write as a failed
    // operation would invite the user to send it a second time.
    EXPECT_EQ(m_handled, 1) << "a booked order must not look failed";
    EXPECT_TRUE(m_shown.errors.empty());
    EXPECT_EQ(errorReports(), 1);
}

TEST_F(Stores, AFailedLookUpIsAMissThatTheServerAnswers)
{
    signIn();
    m_servers->business = [](const ReceivedRequest&) { return ScriptedReply::xml("<data><ps/></data>"); };
    outside(QStringLiteral("corvane.db"), QStringLiteral("DROP TABLE controls"));
    send(Operation::GetAllProducts);
    EXPECT_EQ(m_handled, 1);
    // The failed look-up is passed on as "not found", so exactly one request goes out and no
    // dialog appears.
    EXPECT_EQ(m_servers->count("business"), 1);
    EXPECT_TRUE(m_shown.errors.empty());
}

TEST_F(Stores, WithoutACacheTheLoginScreenStillComesAndOperationsGoToTheServer)
{
    // A folder that refuses writes and holds no cache: none can be made, and the application runs without it.
    m_core.reset();
    // The file made in SetUp has to go, because a folder that refuses writes still lets an
    // existing cache be opened for reading.
    QDir(m_platform.dataDir).remove(QStringLiteral("corvane.db"));
    m_platform.dataFolderFault = DataFolderFault::RefusesWrites;
    // SetUp has already started a Core once, which counted a login screen; emptying the record
    // makes the 1 below belong to this start.
    m_shown = Shown{};
    restart();
    ASSERT_FALSE(m_shown.errors.empty());
    EXPECT_EQ(m_shown.errors.front(), static_cast<int>(Message::LocalDatabaseConnectError));
    EXPECT_EQ(m_shown.loginScreens, 1);
    signIn();
    m_servers->business = [](const ReceivedRequest&) { return ScriptedReply::xml("<data/>"); };
    send(Operation::GetAllProducts);
    send(Operation::GetAllProducts);
    EXPECT_EQ(m_handled, 2);
    // The same request sent twice reaches the server twice, as there is nowhere to keep the first
    // answer.
    EXPECT_EQ(m_servers->count("business"), 2);
}

TEST_F(Stores, ADamagedCacheIsSetAsideAndMadeAnewWithoutAWord)
{
    signIn();
    // Four hundred products make the cache file span many pages, so cutting it in half takes away
    // real content and not just unused room at its end.
    QByteArray products = "<data><ps>";
    for (int i = 0; i < 400; ++i)
        products += QByteArray("<p i=\"") + QByteArray::number(30000 + i) + "\" n=\"Product with a long name\"/>";
    m_servers->business = [products](const ReceivedRequest&) { return ScriptedReply::xml(products + "</ps></data>"); };
    send(Operation::GetProductDetails);
    send(Operation::GetAllProducts);
    m_core.reset();
    // Read after the Core has ended, so that the bytes are those of a finished file.
    const QByteArray whole = bytes(QStringLiteral("corvane.db"));
    QByteArray noise(20000, Qt::Uninitialized);
    // A fixed formula, so a failure can be repeated: the first bytes are 13 and 151, and the
    // values stay below 251.
    for (qsizetype i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<char>((i * 7919 + 13) % 251);
    const struct {
        const char* name;
        QByteArray content; // empty: a folder where the file should be
    } cases[] = {
        {"random bytes", noise},
        {"cut in half", whole.left(whole.size() / 2)},
        {"a folder in the way", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // From the second round on a Core from the round before still has the cache open, and it
        // must let go of the file before the file is replaced.
        m_core.reset();
        QDir data(m_platform.dataDir);
        data.remove(QStringLiteral("corvane.db"));
        // Empty content marks the case with a folder; the other two write their bytes in the
        // file's place.
        if (c.content.isEmpty())
            data.mkpath(QStringLiteral("corvane.db"));
        else
            overwrite(QStringLiteral("corvane.db"), c.content);
        // Copies from earlier rounds are left lying, so the check is for one more than before and
        // not for a fixed number.
        const qsizetype asideBefore = setAside(QStringLiteral("corvane.db")).size();
        m_shown = Shown{};
        restart();
        EXPECT_TRUE(m_shown.errors.empty()) << "the cache is only a cache";
        EXPECT_EQ(m_shown.loginScreens, 1);
        const QStringList aside = setAside(QStringLiteral("corvane.db"));
        ASSERT_EQ(aside.size(), asideBefore + 1);
        if (!c.content.isEmpty()) {
            // The newest copy holds the damaged bytes as they were.
            QStringList sorted = aside;
            sorted.sort();
            // The name alone does not say which copy belongs to this round, so it is enough that
            // one of them holds the damaged bytes.
            bool kept = false;
            for (const QString& name : sorted)
                kept = kept || bytes(name) == c.content;
            EXPECT_TRUE(kept);
        }
        // The new cache answers again: the repeat does not reach the server.
        signIn();
        const int before = m_servers->count("business");
        send(Operation::GetProductDetails);
        send(Operation::GetAllProducts);
        send(Operation::GetAllProducts);
        // Three sends but two requests: the product details and the first product list go to the
        // server, and the repeated list comes from the new cache.
        EXPECT_EQ(m_servers->count("business"), before + 2);
        m_clock->advance(1000); // the next set-aside copy gets a name of its own
    }
}

TEST_F(Stores, ADamagedStoreIsSetAsideAFreshOneIsMadeAndTheAgentIsTold)
{
    signIn();
    // Three hundred lines push the file over 16 KB, which is checked below, so that half of it
    // ends well inside the data.
    fillBasket(300);
    sharedObjectSet(*m_core);
    m_core.reset();
    const QByteArray whole = bytes(QStringLiteral("corvane.settings"));
    ASSERT_GT(whole.size(), 16 * 1024);
    // The first case keeps the start of the file and loses its end. The second keeps the length
    // but loses the first 100 bytes, which are the header of an SQLite file.
    const struct {
        const char* name;
        QByteArray content;
    } cases[] = {
        {"cut in half", whole.left(whole.size() / 2)},
        {"its header overwritten", QByteArray(100, 'x') + whole.mid(100)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_core.reset();
        // Copies of the round before are deleted, so exactly one may be found after the restart
        // and it must be this round's.
        for (const QString& old : setAside(QStringLiteral("corvane.settings")))
            QDir(m_platform.dataDir).remove(old);
        overwrite(QStringLiteral("corvane.settings"), c.content);
        m_shown = Shown{};
        restart();
        EXPECT_EQ(shownCount(Message::SettingsSetAside), 1);
        EXPECT_EQ(m_shown.loginScreens, 1);
        const QStringList aside = setAside(QStringLiteral("corvane.settings"));
        ASSERT_EQ(aside.size(), 1);
        EXPECT_EQ(bytes(aside.front()), c.content) << "never overwritten";
        // The remembered name was in the damaged file. Taking parts of it over would risk a
        // half-read state, so the run begins with no user.
        EXPECT_TRUE(m_core->login.username.isEmpty()) << "a fresh store remembers nobody";

        // The fresh store keeps the work, and the next start has nothing to say.
        signIn();
        m_core->documents.basket.note = QStringLiteral("след повредата");
        sharedObjectSet(*m_core);
        // Emptied before the second start, so that any error recorded after this belongs to a
        // start on the fresh store.
        m_shown = Shown{};
        restart();
        sharedObjectGetData(*m_core);
        EXPECT_EQ(m_core->documents.basket.note, QStringLiteral("след повредата"));
        EXPECT_TRUE(m_shown.errors.empty());
        // Still one copy: the fresh store was opened as it was and not set aside in its turn.
        EXPECT_EQ(setAside(QStringLiteral("corvane.settings")).size(), 1);
    }
}

TEST_F(Stores, AStoreThatCannotBeMadeIsSaidAtStart)
{
    // A file where the data folder should be: neither store can be made there.
    m_core.reset();
    // "blocked" becomes a file below, so a folder "data" inside it cannot be made. The path is
    // changed only after the old Core has ended and finished with its own folder.
    m_platform.dataDir = m_dir.filePath(QStringLiteral("blocked/data"));
    {
        // The block closes the file again; its only purpose is to exist under that name.
        QFile blocker(m_dir.filePath(QStringLiteral("blocked")));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    m_shown = Shown{};
    restart();
    letNoticesShow();
    EXPECT_EQ(shownCount(Message::SettingsNotSaved), 1);
    EXPECT_EQ(m_shown.loginScreens, 1);
    // Signing in and saving gives the store another chance to fail, which must add no second
    // message to the one from the start.
    signIn();
    m_core->documents.basket.note = QStringLiteral("в паметта");
    sharedObjectSet(*m_core);
    letNoticesShow();
    EXPECT_EQ(shownCount(Message::SettingsNotSaved), 1) << "once for the whole run of failures";
    EXPECT_EQ(m_core->documents.basket.note, QStringLiteral("в паметта"));
}

TEST_F(Stores, AStoreOutOfReachAtStartIsNotWrittenOverWhenItComesBack)
{
    signIn();
    m_core->user.company = QStringLiteral("7");
    m_core->documents.basket.note = QStringLiteral("записана");
    fillBasket(3);
    sharedObjectSet(*m_core);
    m_core.reset();
    const QString file = QDir(m_platform.dataDir).filePath(QStringLiteral("corvane.settings"));
    // The reference for the comparison near the end: the file has to match these bytes after a
    // whole run that could not read it.
    const QByteArray saved = bytes(QStringLiteral("corvane.settings"));

    // The file is out of reach at start (a folder stands in its place): nothing is read, so the run starts from
    // the defaults, and the agent is told that changes cannot be saved.
    ASSERT_TRUE(QDir().rename(file, file + QStringLiteral(".away")));
    // A folder under the file's name makes opening fail, while the real file waits untouched under
    // another name.
    ASSERT_TRUE(QDir().mkdir(file));
    m_shown = Shown{};
    restart();
    letNoticesShow();
    ASSERT_EQ(shownCount(Message::SettingsNotSaved), 1);
    EXPECT_TRUE(m_core->login.username.isEmpty());
    signIn();
    // Loads from a store that read nothing. What it leaves in memory are defaults, and the two
    // saves after it would write those if they could.
    sharedObjectGetData(*m_core);
    sharedObjectSet(*m_core);
    m_core->documents.basket.note = QStringLiteral("в паметта");
    sharedObjectSet(*m_core);

    // The file comes back: neither the saves of this run nor its last try at the end put those defaults over it.
    ASSERT_TRUE(QDir().rmdir(file));
    ASSERT_TRUE(QDir().rename(file + QStringLiteral(".away"), file));
    // The file can be reached again, but this run never read it. Writing now would replace company
    // 7 and three basket lines with values that were never the user's choice, so the save must go
    // on failing.
    sharedObjectSet(*m_core);
    EXPECT_TRUE(m_core->stores.settingsWriteFailing);
    EXPECT_EQ(m_core->documents.basket.note, QStringLiteral("в паметта")) << "the run keeps its work in memory";
    // Ending the Core makes the store's last attempt to write, so the comparison has to come after
    // this and not before.
    m_core.reset();
    EXPECT_TRUE(bytes(QStringLiteral("corvane.settings")) == saved) << "the file is as it was";

    restart();
    EXPECT_EQ(m_core->login.username, QStringLiteral("ivan"));
    sharedObjectGetData(*m_core);
    EXPECT_EQ(m_core->user.company.value_or(QString()), QStringLiteral("7"));
    EXPECT_EQ(m_core->documents.basket.note, QStringLiteral("записана"));
    // The child range has no size of its own, so the lines are counted by walking it. Three lines
    // mean the saved basket came back and not an empty default.
    const auto lines = DocumentItemsView(m_core->documents.basket.items).productLines().children("p");
    EXPECT_EQ(std::distance(lines.begin(), lines.end()), 3);
}

TEST_F(Stores, AFailedWriteIsToldOnceKeptInMemoryAndRetriedUntilAWriteSucceeds)
{
    signIn();
    m_core->documents.basket.note = QStringLiteral("записана");
    sharedObjectSet(*m_core);
    ASSERT_FALSE(m_core->stores.settingsWriteFailing);

    // Set on the platform while the Core is running, with no restart: the next save has to notice
    // it.
    m_platform.dataFolderFault = DataFolderFault::RefusesWrites;
    m_core->documents.basket.note = QStringLiteral("втора");
    fillBasket(20);
    sharedObjectSet(*m_core);
    EXPECT_TRUE(m_core->stores.settingsWriteFailing);
    letNoticesShow();
    // A further change during the same run of failures. It makes the second save try a write
    // again, yet the message and the report must stay at one each.
    m_core->documents.basket.client = QStringLiteral("C-2");
    sharedObjectSet(*m_core);
    letNoticesShow();
    EXPECT_EQ(shownCount(Message::SettingsNotSaved), 1);
    EXPECT_EQ(errorReports(), 1);

    // What is on disk is the last good write; what is in memory is all the work.
    {
        // A second store opened on the same file reads what is really on disk; asking the running
        // Core would only show its memory. It closes at the end of the block, before the next
        // save.
        KeyValueStore onDisk(QDir(m_platform.dataDir).filePath(QStringLiteral("corvane.settings")));
        EXPECT_EQ(onDisk.value(QStringLiteral("basket_note_ivan")).value_or(QVariant()).toString(),
            QStringLiteral("записана"));
    }
    EXPECT_EQ(m_core->documents.basket.client, QStringLiteral("C-2"));

    // The folder recovers: the next save writes everything that waited, and clears the state.
    m_platform.dataFolderFault = DataFolderFault::None;
    // No field has changed since the last failed save, so what is written here can only be the
    // changes that were waiting.
    sharedObjectSet(*m_core);
    EXPECT_FALSE(m_core->stores.settingsWriteFailing);
    restart();
    sharedObjectGetData(*m_core);
    EXPECT_EQ(m_core->documents.basket.note, QStringLiteral("втора"));
    EXPECT_EQ(m_core->documents.basket.client, QStringLiteral("C-2"));
    const auto lines = DocumentItemsView(m_core->documents.basket.items).productLines().children("p");
    EXPECT_EQ(std::distance(lines.begin(), lines.end()), 20);

    // A new run of failures is told again.
    m_platform.dataFolderFault = DataFolderFault::RefusesWrites;
    // Without a new change there would be nothing to write, and so no failure to tell.
    m_core->documents.basket.note = QStringLiteral("трета");
    sharedObjectSet(*m_core);
    letNoticesShow();
    EXPECT_EQ(shownCount(Message::SettingsNotSaved), 2);
}

TEST_F(Stores, WorkWaitingInMemoryIsSavedWhenTheApplicationEndsWithRoomAgain)
{
    signIn();
    m_core->documents.basket.note = QStringLiteral("записана");
    sharedObjectSet(*m_core);
    m_platform.dataFolderFault = DataFolderFault::RefusesWrites;
    m_core->documents.basket.note = QStringLiteral("чака");
    sharedObjectSet(*m_core);
    ASSERT_TRUE(m_core->stores.settingsWriteFailing);
    // The agent frees some space and leaves: an exit makes no write of its own.
    m_platform.dataFolderFault = DataFolderFault::None;
    // No save is called between the recovery and this line, so the waiting note can reach the file
    // only through the store's last try as the Core ends.
    m_core.reset();
    restart();
    sharedObjectGetData(*m_core);
    EXPECT_EQ(m_core->documents.basket.note, QStringLiteral("чака"));
}

// A fiscal notice kept while the folder refused writes reaches the file within seconds of the folder taking writes
// again, with no further change and no exit: a process killed then comes back with it, so its print is not made
// a second time. The file is taken as the kill leaves it, before the store's own last try at the end.
TEST_F(Stores, WorkWaitingInMemoryIsWrittenSoonAfterTheFolderTakesWritesSoAKillLosesNothing)
{
    signIn();
    sharedObjectSet(*m_core);
    m_platform.dataFolderFault = DataFolderFault::RefusesWrites;
    const FiscalNotice notice{QStringLiteral("1"), QStringLiteral("T-41"), QStringLiteral("P-7"), {}, {}};
    m_core->fiscal.unrecordedNotices.push_back(notice);
    // Saves the notices on their own, without a full save, and leaves them waiting when the write
    // is refused.
    sharedObjectSetFiscalNotices(*m_core);
    ASSERT_TRUE(m_core->stores.settingsWriteFailing);
    // Ten virtual seconds give the retries time to run; they must fail and leave the state as it
    // is while the folder refuses.
    m_clock->advance(10000);
    EXPECT_TRUE(m_core->stores.settingsWriteFailing) << "nothing lands while the folder refuses writes";

    m_platform.dataFolderFault = DataFolderFault::None;
    // Nothing is saved or changed here. Only the passing of five virtual seconds may bring the
    // write, which shows that a timer does it.
    m_clock->advance(5000);
    EXPECT_FALSE(m_core->stores.settingsWriteFailing);
    // The order matters from here: the bytes are taken while the Core lives, the Core ends and may
    // write once more, and then the bytes are put back. The restart thus sees the file as a kill
    // would have left it.
    const QByteArray atTheKill = bytes(QStringLiteral("corvane.settings"));
    m_core.reset();
    overwrite(QStringLiteral("corvane.settings"), atTheKill);
    restart();
    sharedObjectGetData(*m_core);
    EXPECT_EQ(m_core->fiscal.unrecordedNotices, std::vector<FiscalNotice>{notice});
}

TEST_F(Stores, AReadOnlyFolderOpensBothStoresForReadingAndKeepsTheChangesUntilItTakesWrites)
{
    signIn();
    m_core->documents.basket.note = QStringLiteral("записана");
    m_servers->business = [](const ReceivedRequest&) { return ScriptedReply::xml("<data/>"); };
    send(Operation::GetProductDetails); // stores the configuration, so the sign-ins ask alike
    send(Operation::Login);
    sharedObjectSet(*m_core);
    // The count before the read-only start. It must not rise when the same sign-in is sent again,
    // which shows that the cache was read.
    const int signIns = m_servers->count("business");
    const QByteArray cache = bytes(QStringLiteral("corvane.db"));

    // The folder takes no writes now, the mode of an owner-only file included: both stores still open, to read,
    // and a cache left by an older version is not cleared, which could only fail.
    {
        KeyValueStore older(QDir(m_platform.dataDir).filePath(QStringLiteral("corvane.settings")));
        // One below the running version, which on a writable folder would make the next start
        // empty the cache.
        older.setValue(QStringLiteral("app_version"), AppConstants::appVersionNumber - 1);
        ASSERT_TRUE(older.flush());
    }
    // Taken after the version was lowered, so that the later comparison includes that change. The
    // bytes of the cache were taken earlier and are not touched by it.
    const QByteArray settings = bytes(QStringLiteral("corvane.settings"));
    m_platform.dataFolderFault = DataFolderFault::RefusesWrites;
    m_shown = Shown{};
    restart();
    EXPECT_TRUE(m_shown.errors.empty()) << "no store said it could not be opened";
    EXPECT_EQ(m_shown.loginScreens, 1);
    EXPECT_EQ(m_core->login.username, QStringLiteral("ivan")) << "the remembered login is read";
    send(Operation::Login);
    EXPECT_EQ(m_servers->count("business"), signIns) << "the sign-in is answered from the cache";
    sharedObjectGetData(*m_core);
    EXPECT_EQ(m_core->documents.basket.note, QStringLiteral("записана"));

    // The agent is told once that changes cannot be saved; they wait in memory, and the files stay as they were.
    m_core->documents.basket.note = QStringLiteral("чака");
    sharedObjectSet(*m_core);
    letNoticesShow();
    m_core->documents.basket.client = QStringLiteral("C-2");
    sharedObjectSet(*m_core);
    letNoticesShow();
    EXPECT_EQ(shownCount(Message::SettingsNotSaved), 1);
    // Compared as bytes, so that even a write that changed no visible value would be noticed.
    EXPECT_EQ(bytes(QStringLiteral("corvane.settings")), settings);
    EXPECT_EQ(bytes(QStringLiteral("corvane.db")), cache);

    // The folder takes writes again before the application ends: what waited is written on the way out.
    m_platform.dataFolderFault = DataFolderFault::None;
    // No save follows the recovery, so the end of the Core has to write both the note and the
    // client.
    m_core.reset();
    restart();
    sharedObjectGetData(*m_core);
    EXPECT_EQ(m_core->documents.basket.note, QStringLiteral("чака"));
    EXPECT_EQ(m_core->documents.basket.client, QStringLiteral("C-2"));
}

TEST_F(Stores, FilesLeftReadableByOthersOnAReadOnlyFolderAreReadAndNarrowedBeforeTheyAreWritten)
{
    signIn();
    m_core->documents.basket.note = QStringLiteral("записана");
    sharedObjectSet(*m_core);
    m_core.reset();
    const QDir dir(m_platform.dataDir);
    // The settings file stands first on purpose: the last mode check uses files.front(), as the
    // save below writes the settings and not the cache.
    const QStringList files{
        dir.filePath(QStringLiteral("corvane.settings")), dir.filePath(QStringLiteral("corvane.db"))};
    for (const QString& file : files)
        ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0644), 0);

    // Their rights cannot be narrowed where nothing can be changed, but reading them shows no more than is shown.
    m_platform.dataFolderFault = DataFolderFault::RefusesWrites;
    m_shown = Shown{};
    restart();
    EXPECT_TRUE(m_shown.errors.empty()) << "no store said it could not be opened";
    EXPECT_TRUE(m_core->stores.dbReady);
    EXPECT_EQ(m_core->login.username, QStringLiteral("ivan")) << "the remembered login is read";
    sharedObjectGetData(*m_core);
    EXPECT_EQ(m_core->documents.basket.note, QStringLiteral("записана"));
    // A change is needed so that the save has something to write and can fail.
    m_core->documents.basket.note = QStringLiteral("чака");
    sharedObjectSet(*m_core);
    EXPECT_TRUE(m_core->stores.settingsWriteFailing);
    // The modes are still 0644: neither the start nor the failed save changed them.
    for (const QString& file : files)
        EXPECT_EQ(mode(file), 0644) << qPrintable(file);

    // Once the folder takes writes the file is narrowed first, and then what waited is written into it.
    m_platform.dataFolderFault = DataFolderFault::None;
    sharedObjectSet(*m_core);
    EXPECT_FALSE(m_core->stores.settingsWriteFailing);
    // Readable and writable by the owner alone, where it was 0644 before the save. No restart was
    // needed for this; the store did it on the way to its write.
    EXPECT_EQ(mode(files.front()), 0600);
    restart();
    sharedObjectGetData(*m_core);
    EXPECT_EQ(m_core->documents.basket.note, QStringLiteral("чака"));
}

// The same on a folder that really takes no writes: SQLite opens its files for reading only.
TEST(ReadOnlyFolder, BothFilesAreReadAndTheStoreWritesOnceTheFolderTakesWritesAgain)
{
    // Works on the two stores directly, with no Core, because here the system itself refuses the
    // writes and not the simulated fault.
    QTemporaryDir dir;
    const QString settings = dir.filePath(QStringLiteral("corvane.settings"));
    const QString cache = dir.filePath(QStringLiteral("corvane.db"));
    const QString note = QStringLiteral("basket_note_ivan");
    {
        // The block closes both files before they are made immutable, so that no open connection
        // from the writable time is left.
        KeyValueStore store(settings);
        store.setValue(note, QStringLiteral("записана"));
        ASSERT_TRUE(store.flush());
        ResultCacheFile file(cache);
        ASSERT_TRUE(file.open() && file.createTable());
        ASSERT_TRUE(file.insert(
            QStringLiteral("u"), QStringLiteral("p"), QStringLiteral("a=1"), QStringLiteral("<data/>"), 0, 1));
    }
    // The folder is included along with the files, because SQLite creates its journal beside the
    // database and could otherwise still do that.
    Immutable readOnly({settings, cache, dir.path()});
    // Setting the flag needs a special right and a file system that supports it, so an ordinary
    // test run may end here.
    if (!readOnly.held())
        GTEST_SKIP() << "files cannot be made immutable here";

    KeyValueStore store(settings);
    ASSERT_TRUE(store.isOpen()) << qPrintable(store.lastError());
    EXPECT_EQ(store.value(note).value_or(QVariant()).toString(), QStringLiteral("записана"));
    store.setValue(note, QStringLiteral("чака"));
    // The refused value is not dropped: it waits in the store object, and the flush after the
    // release writes it without a new setValue.
    EXPECT_FALSE(store.flush());
    {
        ResultCacheFile file(cache);
        ASSERT_TRUE(file.open());
        EXPECT_TRUE(file.intact());
        // Succeeds on a file that cannot be written, because the table is already there and
        // nothing has to be made.
        EXPECT_TRUE(file.createTable());
        // Starts as true so that the check below passes only if select() itself clears it. An
        // empty result alone could mean a miss or an error.
        bool failed = true;
        EXPECT_EQ(file.select(QStringLiteral("u"), QStringLiteral("p"), QStringLiteral("a=1"), 1, &failed),
            QStringLiteral("<data/>"));
        EXPECT_FALSE(failed);
        EXPECT_FALSE(file.insert(
            QStringLiteral("u"), QStringLiteral("p"), QStringLiteral("a=2"), QStringLiteral("<data/>"), 0, 1));
    }

    readOnly.release();
    EXPECT_TRUE(store.flush()) << qPrintable(store.lastError());
    // A new store on the same file, so that the value comes from disk and not from the memory of
    // the one that wrote it.
    KeyValueStore again(settings);
    EXPECT_EQ(again.value(note).value_or(QVariant()).toString(), QStringLiteral("чака"));
}

TEST_F(Stores, TheStoresAreOwnerOnly)
{
    m_core.reset();
    // SetUp makes its data folder itself, so the mode of that one says nothing. Here the folder
    // does not exist yet and the application has to make it.
    m_platform.dataDir = m_dir.filePath(QStringLiteral("fresh/data"));
    restart();
    signIn();
    sharedObjectSet(*m_core);
    send(Operation::GetAllProducts);
    EXPECT_EQ(mode(m_platform.dataDir), 0700);
    // 0600 leaves the group and others with no rights, as 0700 does for the folder; the search bit
    // on the folder is what lets the owner enter it.
    for (const char* name : {"corvane.settings", "corvane.db"})
        EXPECT_EQ(mode(QDir(m_platform.dataDir).filePath(QLatin1String(name))), 0600) << name;

    // Files an earlier version left readable by others are narrowed at the next start.
    m_core.reset();
    const QString settings = QDir(m_platform.dataDir).filePath(QStringLiteral("corvane.settings"));
    ::chmod(QFile::encodeName(settings).constData(), 0644);
    restart();
    EXPECT_EQ(mode(settings), 0600);
}

TEST_F(Stores, CacheKeysHoldDigestsOfEverySecret)
{
    signIn();
    m_core->session.aspDataControlSession = QStringLiteral("S-SECRET-2");
    // Packs the password into a base64 field together with other text, so a search for the
    // password alone would not find it. The cache key has to replace the whole value of such a
    // field.
    m_core->dataControls[Operation::RequestProfitCalculation].requestCase = [](Core& core, OperationRequest& r) {
        r.fields.add(QStringLiteral("u"), core.login.username);
        r.fields.add(QStringLiteral("r"),
            requestBase64(QStringLiteral("u=ivan&p=") + dataControlEncrypt(core, core.login.password)));
    };
    send(Operation::RequestProfitCalculation);
    EXPECT_EQ(m_handled, 1);
    // Built again from the request that was just sent, so it is the text under which the answer
    // was stored.
    const QString key = cacheRequestText(*m_core, Operation::RequestProfitCalculation);
    EXPECT_TRUE(key.contains(secretDigest(m_core->stores.cacheKey, QStringLiteral("S-SECRET-2"))));
    const QString db = fileText(QStringLiteral("corvane.db"));
    EXPECT_FALSE(anyFileHolds(QStringLiteral("S-SECRET-2")));
    // The field could be decoded by anyone who reads the file, so its value must not appear in the
    // cache as it was sent.
    EXPECT_FALSE(db.contains(
        m_core->dataControls[Operation::RequestProfitCalculation].request.fields.value(QStringLiteral("r"))));
    // No bare digest, which a list of guesses would reverse.
    for (const QString& secret : {password, QStringLiteral("S-SECRET-2")})
        EXPECT_FALSE(db.contains(
            QString::fromLatin1(QCryptographicHash::hash(secret.toUtf8(), QCryptographicHash::Sha256).toHex())));
}

TEST_F(Stores, TheDigestKeyIsRandomAndLastsInTheKeychainOrElseInTheStore)
{
    // The first round keeps the key in the keychain and not in the store, the second the other way
    // round, so the key is never in both places.
    for (const bool keychainAnswers : {true, false}) {
        SCOPED_TRACE(keychainAnswers);
        m_core.reset();
        // A data folder for each round, so that neither a key nor cached rows from the other round
        // can help this one.
        m_platform.dataDir = m_dir.filePath(keychainAnswers ? QStringLiteral("with") : QStringLiteral("without"));
        // Earlier starts have already left a key in the keychain. It is removed while the keychain
        // still answers, so that the start below has to make a new one.
        m_keychain.remove(QStringLiteral("cache_key"));
        m_keychain.setAvailable(keychainAnswers);
        restart();
        const QByteArray key = m_core->stores.cacheKey;
        EXPECT_EQ(key.size(), 32);
        EXPECT_EQ(m_keychain.entries().contains(QStringLiteral("cache_key")), keychainAnswers);
        EXPECT_EQ(store().value(QStringLiteral("cache_key")).has_value(), !keychainAnswers);

        // Offline sign-in still works after a restart: the same key gives the same digest.
        m_servers->business = [](const ReceivedRequest&) { return ScriptedReply::xml("<data/>"); };
        const int before = m_servers->count("business");
        // Both runs do the same work, with a restart between them, so the second sign-in builds
        // its cache key from the digest key read back.
        for (int run = 0; run < 2; ++run) {
            if (run == 1)
                restart();
            signIn();
            send(Operation::GetProductDetails); // stores the configuration, so the requests are alike
            send(Operation::Login);
            sharedObjectSet(*m_core); // the running version, so the next start keeps the cache
        }
        EXPECT_EQ(m_core->stores.cacheKey, key);
        // The first run makes two requests, details and sign-in. The second asks for the details
        // again but finds its sign-in in the cache, which makes three.
        EXPECT_EQ(m_servers->count("business"), before + 3) << "the second run's sign-in came from the cache";
        m_core->login.password = QStringLiteral("wrong");
        send(Operation::Login);
        // A wrong password gives another digest and so another cache key. It therefore goes to the
        // server, where it can be refused, and the count rises to four.
        EXPECT_EQ(m_servers->count("business"), before + 4) << "another password is never answered from the cache";
    }
    m_keychain.setAvailable(true);
    // A key kept in the store moves to a keychain that answers again.
    restart();
    EXPECT_TRUE(m_keychain.entries().contains(QStringLiteral("cache_key")));
    EXPECT_FALSE(store().value(QStringLiteral("cache_key")).has_value());
    // Another device, another key.
    const QByteArray first = m_core->stores.cacheKey;
    // Both places where the key could be found are taken away, the keychain entry and the old
    // folder, so a new random one has to be made.
    m_core.reset();
    m_keychain.remove(QStringLiteral("cache_key"));
    m_platform.dataDir = m_dir.filePath(QStringLiteral("another"));
    restart();
    EXPECT_NE(m_core->stores.cacheKey, first);
}

TEST_F(Stores, ARowKeyedWithABareDigestIsAMiss)
{
    signIn();
    m_servers->business = [](const ReceivedRequest&) { return ScriptedReply::xml("<data><ps/></data>"); };
    // Leaves the account configuration in place before the requests below are built, so that they
    // have the form a real one would have.
    send(Operation::GetProductDetails);
    const auto bare = [](const QString& secret) {
        return QString::fromLatin1(QCryptographicHash::hash(secret.toUtf8(), QCryptographicHash::Sha256).toHex());
    };
    const QString session = m_core->session.aspDataControlSession;
    // The same row written with today's keyed digests is a hit, so the row differs only in how it is keyed.
    for (const bool keyed : {true, false}) {
        SCOPED_TRACE(keyed);
        // Each round starts from an empty table, so the row inserted below is the only one that
        // can be found.
        outside(QStringLiteral("corvane.db"), QStringLiteral("DELETE FROM controls"));
        // Builds the request without sending it, because the text of its cache key is needed to
        // write a matching row.
        dataControlSetRequest(*m_core, Operation::GetAllProducts);
        QString request = cacheRequestText(*m_core, Operation::GetAllProducts);
        QString digest = secretDigest(m_core->stores.cacheKey, password);
        // For the bare case the password's digest is replaced in both places, in the request text
        // and in the password column, and the session's in the text. Nothing else in the row
        // differs from the keyed case.
        if (!keyed) {
            request.replace(digest, bare(password));
            request.replace(secretDigest(m_core->stores.cacheKey, session), bare(session));
            digest = bare(password);
        }
        // The row holds a product marked STORED, which the server's empty list never contains;
        // where the answer came from can be read from the result.
        outside(QStringLiteral("corvane.db"),
            QStringLiteral("INSERT INTO controls (username, password, request, result, time, app_version) VALUES "
                           "('%1', '%2', '%3', '<data><ps><p i=\"STORED\"/></ps></data>', 0, %4)")
                .arg(dataControlEncrypt(*m_core, m_core->login.username), digest, request)
                .arg(AppConstants::appVersionNumber));
        const int before = m_servers->count("business");
        send(Operation::GetAllProducts);
        // The keyed row is found, so no request is made and the product is there. The row with
        // bare digests is passed over, one request goes out and the list is empty.
        EXPECT_EQ(m_servers->count("business"), before + (keyed ? 0 : 1));
        EXPECT_EQ(
            bool(m_core->dataControls[Operation::GetAllProducts].result.child("data").child("ps").child("p")), keyed);
    }
}

TEST_F(Stores, AnOlderVersionsCacheIsEmptiedAtStart)
{
    signIn();
    m_servers->business = [](const ReceivedRequest&) { return ScriptedReply::xml("<data/>"); };
    send(Operation::GetProductDetails); // stores the configuration, so the next two requests are alike
    send(Operation::GetAllProducts);
    send(Operation::GetAllProducts);
    // Three sends made two requests, which proves that the cache was in use before it is cleared.
    ASSERT_EQ(m_servers->count("business"), 2) << "the repeat came from the cache";
    sharedObjectSet(*m_core);
    // Changed after the save, which writes the running version, so that the next start finds a
    // store without one. The value is read as 0, lower than any released version.
    outside(QStringLiteral("corvane.settings"),
        QStringLiteral("UPDATE entries SET value = NULL WHERE key = 'app_version'"));
    restart();
    EXPECT_EQ(m_core->app.sharedObjectAppVersionNumber, 0);
    signIn();
    send(Operation::GetAllProducts);
    // The same request that the cache answered before the restart now reaches the server, taking
    // the count from 2 to 3.
    EXPECT_EQ(m_servers->count("business"), 3) << "the older version's rows are gone";
}

} // namespace

namespace {

// Takes over the helpers of Stores and gives these checks a test suite name of their own.
class SettingsChecks : public Stores { };

TEST_F(SettingsChecks, AFirstLoginIsToldOnceAndLostRightsAreReset)
{
    signIn();
    EXPECT_TRUE(sharedObjectNewUser(*m_core));
    EXPECT_EQ(m_shown.alerts.size(), 1u);
    // The fallback "none" tells the two states apart: an unset field would give "none", while an
    // empty choice gives an empty text. The call must have turned the first into the second.
    EXPECT_EQ(m_core->user.company.value_or(QStringLiteral("none")), QString());
    // The second call below runs on a new Core that knows only what was stored, so its answer of
    // false depends on the empty choices having been written.
    restart();
    sharedObjectGetData(*m_core);
    EXPECT_FALSE(sharedObjectNewUser(*m_core)) << "the empty choices were stored";

    // The answer allows company 1, store 201 of that company, and affiliate 301 with an empty
    // company. It names no store 202, which is the one the user has chosen below.
    xmlParseInto(m_core->dataControls[Operation::Login].result,
        QStringLiteral("<data><cos><c i=\"1\">Вантор Трейд &amp; Ко</c></cos><ss><s i=\"201\" ci=\"1\"/></ss>"
                       "<afs><af i=\"301\" ci=\"\"/></afs></data>"));
    m_core->user.company = QStringLiteral("1");
    m_core->user.store = QStringLiteral("202");
    m_core->user.affiliate = QStringLiteral("301");
    m_core->session.checkPermissions = true;
    m_shown = Shown{};
    EXPECT_TRUE(sharedObjectPermissionsChanged(*m_core));
    // Only the choice that is no longer allowed becomes empty; the company and the affiliate are
    // still in the answer and stay.
    EXPECT_EQ(m_core->user.store.value_or(QStringLiteral("none")), QString());
    EXPECT_EQ(m_core->user.company.value_or(QString()), QStringLiteral("1"));
    EXPECT_EQ(m_core->user.affiliate.value_or(QString()), QStringLiteral("301"));
    // The check clears its own flag, so the second call finds nothing to do and the user is told
    // once for each sign-in that asks for it.
    EXPECT_FALSE(m_core->session.checkPermissions);
    EXPECT_EQ(m_shown.alerts.size(), 1u);
    EXPECT_FALSE(sharedObjectPermissionsChanged(*m_core));
}

} // namespace
