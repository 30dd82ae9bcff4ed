// Checks that every drawn element builds cleanly in both themes with the named children the code looks up,
// and that the icon set is complete and distinct. With CORVANE_ASSET_SHOTS=<dir> it also writes pictures of every
// element at 360 and 1440 pixels wide, filled with sample texts, for looking at the artwork.
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSvgRenderer>
#include <QtMath>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>

namespace {

// The numbers matter: create hands them to the elements as their theme property.
enum class Theme { Dark = 0, Light = 1 };
// Width the artwork is laid out for. The pictures are scaled from it: 360 gives a factor of 1/3
// and 1440 a factor of 4/3.
constexpr int designWidth = 1080;
constexpr int narrowWidth = 360;
constexpr int wideWidth = 1440;
// Serves as the side of a test picture and also as the least ink: of 48 x 48 = 2304 pixels, more
// than 48 must be drawn on.
constexpr int iconProbeSize = 48;
// The frame that must look the same as frame 1, so that the loop closes without a jump.
constexpr int loopLastFrame = 239;

// Serves "image://icon/<name>/<rrggbb>": the icon's drawing with every currentColor in that colour.
class TestIconProvider : public QQuickImageProvider {
public:
    TestIconProvider()
        : QQuickImageProvider(QQuickImageProvider::Image)
    {
    }

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override
    {
        // The colour stands after the last slash: "copy/000000" reads copy.svg and draws it in
        // #000000.
        const auto slash = id.lastIndexOf('/');
        const QString name = id.left(slash);
        const QString colour = id.mid(slash + 1);
        QFile file(QStringLiteral(":/assets/icons/%1.svg").arg(name));
        // An unknown name gives a null image. An Image element then does not become ready, and
        // renderIcon's caller sees isNull().
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        QByteArray svg = file.readAll();
        // The colour is put into the SVG source before it is parsed, so a single file serves all
        // tints.
        svg.replace("currentColor", QByteArray("#") + colour.toLatin1());
        QSvgRenderer renderer(svg);
        // Without a requested size the drawing keeps the size its SVG declares.
        const QSize drawn = requestedSize.isValid() ? requestedSize : renderer.defaultSize();
        QImage image(drawn, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels. Without the fill the count of inked pixels and the
        // comparison of icons would see noise.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        if (size != nullptr) {
            *size = drawn;
        }
        return image;
    }
};

// Checked against the resource folder by count and by name, so a new icon has to be added here as
// well.
const QStringList iconNames = {"add", "add_client_and_object", "calculate_discount", "copy", "delete", "discount",
    "drafts", "edit", "filter", "gps_location", "help", "info", "logout", "map", "next", "notifications", "offer",
    "order", "overcharge", "payment", "payments", "print", "profit", "refresh", "remove", "reports", "save", "search",
    "set", "settings", "user", "view_products", "visit", "warehouse"};

// These lists hold paths below an element or a part of it. prefixed puts the part's name in front
// where they are used for a nested button or box.
const QStringList button = {"background", "background/normal", "background/pressed", "label"};
const QStringList stateBox = {"normal", "normal_pressed", "selected", "selected_pressed"};

// The prefix itself comes first, so the parent is checked too: prefixed("ok", button) gives ok,
// ok/background, ok/background/normal, ok/background/pressed and ok/label.
QStringList prefixed(const QString& prefix, const QStringList& paths)
{
    QStringList result{prefix};
    for (const auto& path : paths) {
        result << prefix + "/" + path;
    }
    return result;
}

// A field has two lines, and "line/normal" and "line/active" are both expected to exist at once as
// children of "line".
QStringList inputField(const QString& name)
{
    return prefixed(name, {"label", "line", "line/normal", "line/active"});
}

// Names the value in the middle and two neighbours on either side; the samples fill them in rising
// order from lower_2 to higher_2.
QStringList slider(const QString& name)
{
    return prefixed(name, {"current", "lower_1", "lower_2", "higher_1", "higher_2"});
}

// The named children the code finds in each element, as paths of object names.
const std::map<QString, QStringList>& catalogue()
{
    // Built once, on the first call. Each key is also the name of the QML file that create loads,
    // and an element with an empty list is still built and checked for size, images and warnings.
    static const std::map<QString, QStringList> symbols = {
        {"ActionBar",
            QStringList{"label", "icons", "icons/container", "icons/background", "icons/end", "search",
                "search/placeholder", "search/placeholder/label", "search/clear", "search/label"}
                + prefixed("back", {"background", "background/normal", "background/pressed", "pointer"})},
        {"ActionBarDivider", {}},
        {"Icons", {"background", "background/normal", "background/pressed"}},
        {"ListItem",
            {"label", "sub_label", "left_icons", "left_icons/borderline", "right_icons", "right_icons/borderline",
                "component", "background", "background/normal", "background/pressed", "active_area", "line", "end",
                "end/normal", "end/pressed"}},
        {"GroupItem", {"label"}},
        {"Checkbox", stateBox},
        {"RadioButton", stateBox},
        {"PleaseWait", {"label"}},
        {"Toast", {"label", "background", "borderline"}},
        {"LoadingScreen",
            QStringList{"plane", "background", "background/with_button", "background/without_button"}
                + prefixed("cancel", button)},
        {"ErrorScreen",
            QStringList{"label", "label_end", "information", "background", "borderline", "show_full_label_icon",
                "show_full_label_icon/background", "show_full_label_icon/background/normal",
                "show_full_label_icon/background/pressed"}
                + prefixed("ok", button)},
        {"WarningScreen",
            QStringList{"label", "label_end", "information", "background", "borderline", "show_full_label_icon",
                "show_full_label_icon/background", "show_full_label_icon/background/normal",
                "show_full_label_icon/background/pressed"}
                + prefixed("ok", button) + prefixed("cancel", button)},
        {"AlertScreen", QStringList{"information", "background", "borderline"} + prefixed("ok", button)},
        {"OptionsMenu", {"container", "background", "borderline"}},
        {"OptionsMenuList", button},
        {"LoginScreen",
            inputField("username") + inputField("password") + inputField("account_code")
                + QStringList{"remember_me", "remember_me/label"} + prefixed("remember_me/box", stateBox)
                + prefixed("enter", button) + prefixed("demo", button) + QStringList{"logo", "logo_pos"}},
        {"Tabs", {"button_1", "button_1/label", "button_1/line", "button_2", "button_2/label", "button_2/line"}},
        {"Note", {"textfield"}},
        {"SpecificDiscount", {"label", "textfield"}},
        {"NumberOfCustom", {"textfield"}},
        {"Details",
            QStringList{"label_1", "label_2", "label_3", "quantity/label", "pay/label"}
                + inputField("quantity/textfield") + inputField("pay/textfield")},
        {"ClosedOrder", {"lines"}},
        {"Summary", {"lines"}},
        {"Banners", {}},
        {"DatePicker",
            slider("year_slider") + slider("month_slider") + slider("date_slider") + QStringList{"limit_date_label"}},
    };
    return symbols;
}

// Finds a descendant by a path of object names, one visual child level per name.
QQuickItem* findPath(QQuickItem* root, const QString& path)
{
    QQuickItem* item = root;
    for (const auto& name : path.split('/')) {
        QQuickItem* next = nullptr;
        // Looks at visual children and not at QObject children, and takes the first of that name.
        // A path must name every level: "back/normal" does not find "back/background/normal".
        for (auto* child : item->childItems()) {
            if (child->objectName() == name) {
                next = child;
                break;
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        item = next;
    }
    return item;
}

void collectImages(QQuickItem* item, QList<QQuickItem*>& out)
{
    // QQuickImage is a private Qt class, so it is recognised by its class name. inherits also
    // accepts types derived from it.
    if (item->inherits("QQuickImage")) {
        out << item;
    }
    for (auto* child : item->childItems()) {
        collectImages(child, out);
    }
}

// One engine with the icon provider and the bundled fonts; collects every QML warning.
class SymbolEngine {
public:
    SymbolEngine()
    {
        // Fonts are registered for the whole application and not for this engine, and before any
        // element is created, so that the first text is already laid out with them.
        for (const auto* font : {"Roboto-Regular", "Roboto-Medium", "Roboto-Bold"}) {
            QFontDatabase::addApplicationFont(QStringLiteral(":/assets/fonts/%1.ttf").arg(QLatin1String(font)));
        }
        // The engine takes ownership of the provider and deletes it.
        engine.addImageProvider(QStringLiteral("icon"), new TestIconProvider);
        engine.setOutputWarningsToStandardError(false);
        // Warnings go into the list instead of to standard error, so that a test can fail on them.
        // The tests that build several elements must clear the list themselves if they want to
        // know which one a warning belongs to.
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& list) {
            for (const auto& error : list) {
                warnings << error.toString();
            }
        });
    }

    // Loads the element from the resources and gives ownership to the caller, or returns null when
    // it cannot be built. The engine must outlive the item, so tests declare it first.
    std::unique_ptr<QQuickItem> create(const QString& symbol, Theme theme, const QVariantMap& extra = {})
    {
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/assets/symbols/%1.qml").arg(symbol)));
        // Errors are read twice: here for a file that did not load, and after creation for an
        // object that could not be made.
        for (const auto& error : component.errors()) {
            warnings << error.toString();
        }
        QVariantMap properties = extra;
        // Inserted last, so the theme argument wins over a "theme" in extra. Initial properties
        // are set before the bindings are first evaluated, so the element never shows another
        // theme.
        properties.insert(QStringLiteral("theme"), static_cast<int>(theme));
        auto* object = component.createWithInitialProperties(properties);
        for (const auto& error : component.errors()) {
            warnings << error.toString();
        }
        auto* item = qobject_cast<QQuickItem*>(object);
        // An object that is not a visual item is deleted here, because the cast has lost the only
        // pointer the caller would get. Deleting null is harmless when nothing was created.
        if (item == nullptr) {
            delete object;
        }
        return std::unique_ptr<QQuickItem>(item);
    }

    QQmlEngine engine;
    QStringList warnings;
};

// Calls the provider directly, without QML, and draws in black, so two icons can differ by shape
// alone.
QImage renderIcon(const QString& name)
{
    TestIconProvider provider;
    QSize size;
    return provider.requestImage(name + "/000000", &size, QSize(iconProbeSize, iconProbeSize));
}

// Pictures for looking at the artwork: sample texts in both languages, both themes, narrow and wide.
struct Sample {
    // Path from the element to the text item, in the form findPath takes.
    QString path;
    QString english;
    QString bulgarian;
};

const std::map<QString, std::vector<Sample>>& samples()
{
    // Sample texts by element name. An element without an entry is drawn as it comes, and a path
    // that is not found is passed over, so a misspelt one shows only as a missing text in the
    // picture.
    static const std::map<QString, std::vector<Sample>> texts = {
        {"ActionBar", {{"label", "Orders history", "История на поръчките"}}},
        {"ListItem",
            {{"label", "Sofia Central Market Ltd.", "Софийски централен пазар ЕООД"},
                {"sub_label", "<font color='#bebebe'><u>Code:</u></font> 100245<br>Vitosha 12, Sofia",
                    "<font color='#bebebe'><u>Код:</u></font> 100245<br>ул. Витоша 12, София"}}},
        {"GroupItem", {{"label", "CLIENTS", "КЛИЕНТИ"}}},
        {"PleaseWait", {{"label", "Please wait...", "Моля, изчакайте..."}}},
        {"Toast", {{"label", "Please select an option!", "Моля, изберете опция!"}}},
        {"LoadingScreen", {{"cancel/label", "Cancel", "Отказ"}}},
        {"ErrorScreen",
            {{"label", "Error", "Грешка"},
                {"information", "The user name or the password is wrong. Please try again.",
                    "Грешно потребителско име или парола. Моля, опитайте отново."},
                {"ok/label", "OK", "OK"}}},
        {"WarningScreen",
            {{"label", "Remove", "Премахване"},
                {"information", "Are you sure you want to remove this promo package?",
                    "Сигурни ли сте, че искате да премахнете този промо пакет?"},
                {"cancel/label", "No", "Не"}, {"ok/label", "Yes", "Да"}}},
        {"AlertScreen",
            {{"information", "Your access rights have changed. Please check your profile.",
                 "Правата ви за достъп са променени. Моля, проверете профила си."},
                {"ok/label", "OK", "OK"}}},
        {"OptionsMenuList", {{"label", "Settings", "Настройки"}}},
        {"LoginScreen",
            {{"username/label", "agent.petrov", "агент.петров"}, {"remember_me/label", "Remember me", "Запомни ме"},
                {"enter/label", "Enter", "Вход"}, {"demo/label", "Demo", "Демо"}}},
        {"Tabs", {{"button_1/label", "PRODUCTS", "ПРОДУКТИ"}, {"button_2/label", "PROMO PACKAGES", "ПРОМО ПАКЕТИ"}}},
        {"Note", {{"textfield", "Deliver before noon, ring twice.", "Доставка преди обяд, звънете два пъти."}}},
        {"SpecificDiscount", {{"textfield", "12.50", "12.50"}, {"label", "%", "лв."}}},
        {"NumberOfCustom", {{"textfield", "PO-2026-118", "ПО-2026-118"}}},
        {"Details",
            {{"label_1", "Mineral water 1.5 l", "Минерална вода 1,5 л"},
                {"label_2", "<font color='#bebebe'><u>Price:</u></font> 0.89BGN",
                    "<font color='#bebebe'><u>Цена:</u></font> 0.89лв."},
                {"label_3", "<font color='#bebebe'><u>Available:</u></font> 240",
                    "<font color='#bebebe'><u>Наличност:</u></font> 240"},
                {"quantity/label", "Quantity", "Количество"}, {"quantity/textfield/label", "12", "12"},
                {"pay/label", "Pay", "Плащане"}, {"pay/textfield/label", "10.68", "10,68"}}},
        {"ClosedOrder",
            {{"lines",
                "<font color='#bebebe'><u>Number:</u></font> 4512<br><font color='#bebebe'><u>Total:</u></font> "
                "184.20BGN",
                "<font color='#bebebe'><u>Номер:</u></font> 4512<br><font color='#bebebe'><u>Общо:</u></font> "
                "184.20лв."}}},
        {"DatePicker",
            {{"date_slider/lower_2", "26", "26"}, {"date_slider/lower_1", "27", "27"},
                {"date_slider/current", "28", "28"}, {"date_slider/higher_1", "29", "29"},
                {"date_slider/higher_2", "30", "30"}, {"month_slider/lower_1", "Nov", "Ное"},
                {"month_slider/current", "Dec", "Дек"}, {"month_slider/higher_1", "Jan", "Яну"},
                {"year_slider/lower_1", "2025", "2025"}, {"year_slider/current", "2026", "2026"},
                {"year_slider/higher_1", "2027", "2027"},
                {"limit_date_label", "<font color='#bebebe'><u>Minimum allowed date</u>:</font> 28 Dec 2026",
                    "<font color='#bebebe'><u>Минимална дата</u>:</font> 28 Дек 2026"}}},
    };
    return texts;
}

void shoot(SymbolEngine& engine, const QString& dir, const QString& symbol, Theme theme, bool bulgarian,
    const QVariantMap& extra, const QString& tag, int planeFrame = 0)
{
    // Builds one element, fills in its samples, adds what the code would put into it, and saves it
    // at both widths. The assertion leaves just this picture out; the caller goes on with the next
    // one.
    auto item = engine.create(symbol, theme, extra);
    ASSERT_NE(item, nullptr);
    // 0 leaves the plane at its own start. Any higher number needs an element that has a "plane"
    // child.
    if (planeFrame > 0) {
        findPath(item.get(), "plane")->setProperty("currentFrame", planeFrame);
    }
    const auto found = samples().find(symbol);
    if (found != samples().end()) {
        for (const auto& sample : found->second) {
            if (auto* target = findPath(item.get(), sample.path)) {
                // Where the target has a lines property, a text with one <br> is split into two
                // entries; otherwise the markup is set as it stands.
                const QString text = bulgarian ? sample.bulgarian : sample.english;
                // A block of lines takes its text a line to each of its texts.
                if (target->property("lines").isValid())
                    target->setProperty("lines", text.split(QStringLiteral("<br>")));
                else
                    target->setProperty("text", text);
            }
        }
    }
    // Elements drawn around their origin are shifted into view.
    QPointF origin;
    // size is the area to show, in design units, and origin is where the element's own zero point
    // lies in it. The branches below change them for elements that draw to the left of or above
    // that point.
    QSizeF size(item->width(), item->height());
    if (symbol == "LoadingScreen") {
        // Drawn around its centre, so the zero point goes to the middle of the window.
        origin = QPointF(size.width() / 2, size.height() / 2);
    } else if (symbol == "OptionsMenu") {
        // The menu grows upwards from its zero point: the first row sits one row height above it,
        // the next two. That is why the origin is put at the bottom edge, halfway across.
        for (int entry = 0; entry < 3; ++entry) {
            QQmlComponent component(&engine.engine, QUrl("qrc:/assets/symbols/OptionsMenuList.qml"));
            auto* row = qobject_cast<QQuickItem*>(component.createWithInitialProperties({{"theme", int(theme)}}));
            row->setParentItem(findPath(item.get(), "container"));
            row->setY(-(entry + 1) * row->height());
            findPath(row, "label")->setProperty("text", QStringList{"Menu", "Settings", "Logout"}[entry]);
        }
        // An empty menu has no height of its own, so the background is stretched by hand to 3 x
        // 155 = 465, the same height as the picture.
        findPath(item.get(), "background")->setHeight(3 * 155);
        findPath(item.get(), "borderline")->setHeight(0);
        size = QSizeF(designWidth, 3 * 155);
        origin = QPointF(size.width() / 2, size.height());
    } else if (symbol == "Icons" || symbol == "ActionBarDivider") {
        // These reach to the left from their zero point, which therefore goes to the right edge.
        origin = QPointF(size.width(), 0);
    } else if (symbol.endsWith("Screen") && symbol != "LoadingScreen" && symbol != "LoginScreen") {
        // The message boxes get a margin of 60 at the sides and 55 above and below, so the size
        // grows by twice that, 120 and 110.
        origin = QPointF(60, 55);
        size += QSizeF(120, 110);
    } else if (symbol == "Toast" || symbol == "ActionBar") {
        if (symbol == "ActionBar") {
            auto* container = findPath(item.get(), "icons/container");
            QQmlComponent component(&engine.engine, QUrl("qrc:/assets/symbols/Icons.qml"));
            // The icons are placed from right to left at 0, -174 and -348, and left ends at -522.
            int left = 0;
            for (const auto* name : {"set", "refresh", "search"}) {
                auto* icon = qobject_cast<QQuickItem*>(
                    component.createWithInitialProperties({{"theme", int(theme)}, {"frame", QString(name)}}));
                icon->setParentItem(container);
                icon->setX(left);
                left -= 174;
            }
            // With three icons this is 522 - 24 = 498. The background gets that width, and the end
            // piece is moved to its left edge at -498.
            const int groupWidth = -left - 24;
            findPath(item.get(), "icons/background")->setWidth(groupWidth);
            findPath(item.get(), "icons/end")->setX(-groupWidth);
        }
    }
    for (const int width : {narrowWidth, wideWidth}) {
        const double scale = double(width) / designWidth;
        QQuickWindow window;
        window.setColor(theme == Theme::Dark ? QColor("#111111") : QColor("#f2f2f2"));
        // Rounded up, so a part of a pixel at the right or bottom edge is not cut off.
        window.resize(qCeil(size.width() * scale), qCeil(size.height() * scale));
        // The scale is put on a holder, so the element keeps its design units and its position is
        // given in them too. Scaling from the top left corner keeps the holder's zero point in the
        // window's corner; the default would scale around the centre.
        QQuickItem holder(window.contentItem());
        holder.setScale(scale);
        holder.setTransformOrigin(QQuickItem::TopLeft);
        item->setParentItem(&holder);
        item->setPosition(origin);
        window.show();
        const QImage picture = window.grabWindow();
        // The name carries all that varies, so no picture overwrites another of the same run:
        // ListItem-light-bg-w-1440.png. The tag is "w", an icon's name or a frame number.
        picture.save(QStringLiteral("%1/%2-%3-%4-%5-%6.png")
                         .arg(dir, symbol, theme == Theme::Dark ? "dark" : "light", bulgarian ? "bg" : "en", tag)
                         .arg(width));
        // The item belongs to the pointer above and is used again for the next width, so it is
        // taken out before the holder and the window are destroyed.
        item->setParentItem(nullptr);
    }
}

} // namespace

TEST(Symbols, EveryElementBuildsInBothThemesWithItsNamedChildren)
{
    SymbolEngine engine;
    for (const auto& [symbol, paths] : catalogue()) {
        for (const auto theme : {Theme::Dark, Theme::Light}) {
            SCOPED_TRACE(QStringLiteral("%1 theme %2").arg(symbol).arg(int(theme)).toStdString());
            // Cleared for each build, so a warning is reported with the element and theme that
            // caused it.
            engine.warnings.clear();
            auto item = engine.create(symbol, theme);
            ASSERT_NE(item, nullptr);
            // A menu without entries and a caption without text are rightly empty.
            if (symbol != "OptionsMenu" && symbol != "PleaseWait") {
                EXPECT_GT(item->width(), 0);
                EXPECT_GT(item->height(), 0);
            }
            for (const auto& path : paths) {
                EXPECT_NE(findPath(item.get(), path), nullptr) << path.toStdString();
            }
            QList<QQuickItem*> images;
            collectImages(item.get(), images);
            for (auto* image : images) {
                // 1 is Image.Ready. An image whose source is empty or could not be loaded has
                // another status and fails here, with its source named.
                EXPECT_EQ(image->property("status").toInt(), 1) << image->property("source").toString().toStdString();
            }
            // Comes last, so it also catches warnings raised while the children were being looked
            // at.
            EXPECT_TRUE(engine.warnings.isEmpty()) << engine.warnings.join('\n').toStdString();
        }
    }
}

TEST(Symbols, TintedLayersTakeAColour)
{
    // The code tints faces by setting `color`; every face it tints must have one.
    SymbolEngine engine;
    // Pairs of an element and the part that holds its two faces; "normal" and "pressed" are added
    // to the path below.
    const std::vector<std::pair<QString, QString>> faces
        = {{"ActionBar", "back/background"}, {"Icons", "background"}, {"ListItem", "background"}, {"ListItem", "end"},
            {"LoadingScreen", "cancel/background"}, {"ErrorScreen", "ok/background"},
            {"ErrorScreen", "show_full_label_icon/background"}, {"WarningScreen", "cancel/background"},
            {"WarningScreen", "ok/background"}, {"AlertScreen", "ok/background"}, {"OptionsMenuList", "background"}};
    for (const auto& [symbol, path] : faces) {
        auto item = engine.create(symbol, Theme::Light);
        ASSERT_NE(item, nullptr);
        for (const auto* face : {"normal", "pressed"}) {
            auto* layer = findPath(item.get(), path + "/" + face);
            ASSERT_NE(layer, nullptr) << symbol.toStdString() << " " << path.toStdString();
            // setProperty returns false when the element declares no such property and just
            // attaches a dynamic one. Reading the colour back would succeed even then, so the
            // returned value is what proves that the face can be tinted.
            EXPECT_TRUE(layer->setProperty("color", QColor("#123456")))
                << symbol.toStdString() << " " << path.toStdString() << "/" << face;
            EXPECT_EQ(layer->property("color").value<QColor>(), QColor("#123456"));
        }
    }
}

TEST(Symbols, ProductAndPackageCardsPutTheQuantityFieldBesideItsCaption)
{
    SymbolEngine engine;
    struct Case {
        bool quantityFirst;
        QString entry;
        bool beside;
    };
    // The field stands beside its caption only for the quantity and only with quantityFirst set.
    // The other two cases show that each condition alone is not enough.
    for (const Case& c : {Case{true, "quantity", true}, Case{false, "quantity", false}, Case{true, "pay", false}}) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.entry).arg(c.quantityFirst).toStdString());
        auto card = engine.create(QStringLiteral("Details"), Theme::Dark, {{"quantityFirst", c.quantityFirst}});
        ASSERT_NE(card, nullptr);
        auto* caption = findPath(card.get(), c.entry + "/label");
        auto* field = findPath(card.get(), c.entry + "/textfield");
        ASSERT_TRUE(caption && field);
        // Set after the card is built, so the positions checked below must follow the text and not
        // be fixed at creation.
        caption->setProperty("text", QStringLiteral("<font color='#bebebe'><u>Order</u>:</font>"));
        const double middle = caption->y() + caption->height() / 2;
        if (c.beside) {
            // The field starts 10 units after the caption and, as checked below, ends at 1000: a
            // caption 200 wide would leave a field from 210 that is 790 wide.
            EXPECT_DOUBLE_EQ(field->x(), caption->width() + 10);
            EXPECT_LT(caption->width(), 300) << "the caption is as wide as its text";
            EXPECT_DOUBLE_EQ(field->x() + field->width(), 1000) << "the field runs to the entry's end";
            EXPECT_DOUBLE_EQ(findPath(field, "line")->width(), field->width());
            // The caption's middle must fall within the height of the field. Their tops may
            // differ, as the two need not be equally tall.
            EXPECT_GT(middle, field->y());
            EXPECT_LT(middle, field->y() + field->height()) << "caption and field share a line";
        } else {
            EXPECT_DOUBLE_EQ(field->x(), 0);
            // Under the caption the field starts at the left edge and must not overlap the text
            // above it.
            EXPECT_GE(field->y(), caption->y() + caption->height()) << "the field stands under its caption";
        }
    }
}

TEST(Symbols, IconsAreComplete)
{
    // Every icon the screens name exists, draws something, and no two look alike.
    QDir dir(QStringLiteral(":/assets/icons"));
    // The count finds a file that nobody listed, and the loop below finds a listed name that has
    // no file.
    EXPECT_EQ(dir.entryList({"*.svg"}).size(), iconNames.size());
    std::vector<QImage> pictures;
    for (const auto& name : iconNames) {
        const QImage picture = renderIcon(name);
        ASSERT_FALSE(picture.isNull()) << name.toStdString();
        int inked = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                // Any pixel that is not fully transparent counts, so the soft edges of thin lines
                // are included.
                inked += qAlpha(picture.pixel(x, y)) > 0 ? 1 : 0;
            }
        }
        EXPECT_GT(inked, iconProbeSize) << name.toStdString();
        // Kept in the order of iconNames, so an index into one serves for the other in the
        // comparison below.
        pictures.push_back(picture);
    }
    // Each pair is compared once, pixel by pixel at 48 x 48. This finds a drawing saved under two
    // names, but not two that merely resemble each other.
    for (size_t a = 0; a < pictures.size(); ++a) {
        for (size_t b = a + 1; b < pictures.size(); ++b) {
            EXPECT_NE(pictures[a], pictures[b])
                << iconNames[int(a)].toStdString() << " " << iconNames[int(b)].toStdString();
        }
    }
}

TEST(Symbols, TextsUseTheBundledRobotoWithCyrillic)
{
    // Not used by name: its constructor registers the fonts this test asks about.
    SymbolEngine engine;
    QFont font(QStringLiteral("Roboto"));
    // QFontInfo tells the font really in use. If Roboto were missing, the family of its substitute
    // would stand here.
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Roboto"));
    EXPECT_TRUE(QFontDatabase::writingSystems(QStringLiteral("Roboto")).contains(QFontDatabase::Cyrillic));
}

TEST(Symbols, LoadingPlaneIsAFunctionOfItsFrame)
{
    // The plane moves with its frame number and comes back to its start at the end of the loop.
    SymbolEngine engine;
    auto item = engine.create(QStringLiteral("LoadingScreen"), Theme::Dark);
    ASSERT_NE(item, nullptr);
    auto* plane = findPath(item.get(), "plane");
    ASSERT_NE(plane, nullptr);
    // One window for every picture: an item drawn by one window and moved to a fresh one may still hold nodes of
    // the first one's scene graph.
    QQuickWindow window;
    window.resize(int(item->width()), int(item->height()));
    // An item is drawn only inside a window. It is moved to the middle because the element draws
    // around its zero point.
    item->setParentItem(window.contentItem());
    item->setPosition(QPointF(item->width() / 2, item->height() / 2));
    window.show();
    // Sets the frame and draws at once. No time passes between the pictures that the test relies
    // on, so the frame number alone must decide what is seen.
    auto render = [&](int frame) {
        plane->setProperty("currentFrame", frame);
        return window.grabWindow();
    };
    // Frame 1 is kept and compared with the last frame, after the plane has been elsewhere in
    // between. The two inequalities show that it moves at all; without them a plane that stood
    // still would pass.
    const QImage first = render(1);
    EXPECT_NE(first, render(59));
    EXPECT_NE(render(59), render(119));
    EXPECT_EQ(first, render(loopLastFrame));
    // The window was declared after the item and is destroyed before it, so the item is taken out
    // first.
    item->setParentItem(nullptr);
    EXPECT_TRUE(engine.warnings.isEmpty()) << engine.warnings.join('\n').toStdString();
}

TEST(Symbols, Pictures)
{
    const QString dir = qEnvironmentVariable("CORVANE_ASSET_SHOTS");
    // Drawing pictures is a tool for the eye and checks little, so a normal run skips it.
    if (dir.isEmpty()) {
        GTEST_SKIP() << "set CORVANE_ASSET_SHOTS to a folder to draw the elements";
    }
    QDir().mkpath(dir);
    SymbolEngine engine;
    for (const auto& [symbol, paths] : catalogue()) {
        for (const auto theme : {Theme::Dark, Theme::Light}) {
            for (const bool bulgarian : {false, true}) {
                // Two themes, two languages and two widths make eight pictures for each element.
                shoot(engine, dir, symbol, theme, bulgarian, {}, "w");
            }
        }
    }
    for (const auto theme : {Theme::Dark, Theme::Light}) {
        for (const auto& name : iconNames) {
            // Icons carry no text, so one language is enough. The name is passed as the frame to
            // show and also as the tag that keeps the files apart.
            shoot(engine, dir, "Icons", theme, false, {{"frame", name}}, name);
        }
        // Moments spread over the loop, including the frames 59 and 119 that the test above
        // compares. The number is both tag and frame, so these files stand beside the "w" pictures
        // of the same element.
        for (const int frame : {30, 59, 90, 119, 150, 179, 210}) {
            shoot(engine, dir, "LoadingScreen", theme, false, {}, QString::number(frame), frame);
        }
    }
}
