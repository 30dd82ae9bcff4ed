#include "documents/client_properties.h"

pugi::xml_node loginObject(pugi::xml_node loginData, const QString& objectId)
{
    const QByteArray key = objectId.toUtf8();
    for (pugi::xml_node client : loginData.child("cls").children("c")) {
        if (pugi::xml_node object = client.child("os").find_child_by_attribute("o", "i", key.constData()))
            return object;
    }
    return {};
}

pugi::xml_node loginClient(pugi::xml_node loginData, const QString& clientId)
{
    const QByteArray key = clientId.toUtf8();
    return loginData.child("cls").find_child_by_attribute("c", "i", key.constData());
}

QString recordProperty(pugi::xml_node record, const char* name)
{
    return QString::fromUtf8(record.child("ccs").child(name).child_value());
}
