// The HTTP server that plays the configuration server, the business server and the fiscal-printer service on loopback.
#pragma once

#include "standin/answer_mangler.h"
#include "standin/operations.h"
#include "standin/options.h"
#include "standin/request_log.h"
#include "standin/server_state.h"

#include <QAbstractHttpServer>
#include <QPointer>
#include <QTcpSocket>
#include <optional>

namespace standin {

class StandinServer : public QAbstractHttpServer {
    Q_OBJECT
public:
    StandinServer(SettingsFile settings, Options options, QObject* parent = nullptr);

    // Opens the log and listens on 127.0.0.1; on failure says why in `error`.
    bool start(QString* error);
    quint16 port() const { return listeningPort; }
    // The base the application appends "/1003026/request.php" to.
    QString configurationServerUrl() const;
    // The base the application appends "/request.ashx" to; the account configuration answer gives it.
    QString businessServerUrl() const;
    QString fiscalServiceUrl() const;
    // The application's settings with both configured addresses pointing here.
    QByteArray settingsPointedHere() const;
    // Operations that have a handler but no action code in the settings, so their requests cannot be told apart.
    QStringList labelsWithoutActionCode() const;

    ServerState& state() { return serverState; }
    void setFailure(const QString& label, std::optional<FailMode> mode);

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void closeWithoutAnswer(QTcpSocket* socket);
    // Sends the status, the headers and half the body, then closes the connection.
    void respondCut(const QHttpServerRequest& request, QTcpSocket* socket, const Answer& answer);

private:
    const Operation* operationOf(Call& call, Answer* refusal) const;
    const Operation* fiscalOperationOf(Call& call) const;
    std::optional<Answer> overrideOf(const QString& label) const;
    // A printable page the business server keeps, by its file name "ID.html".
    Answer printPage(const QString& fileName) const;
    void checkCredentials(Call& call, Answer* refusal) const;
    void respond(const QHttpServerRequest& request, QTcpSocket* socket, const Answer& answer);

    Options options;
    ServerState serverState;
    std::vector<Operation> operations;
    RequestLog log;
    quint16 listeningPort = 0;
    std::vector<QPointer<QTcpSocket>> hanging; // connections that are kept open and never answered
    std::optional<AnswerMangler> mangler;
};

} // namespace standin
