// What the answers of the client administration and visit operations lead to.
#pragma once

#include <QString>

struct Core;

// Splits a registry name at its last " - " into the company name and its registration type; with none the whole
// text is the name.
std::pair<QString, QString> vatRegistryNameSplit(const QString& name);

void clientResultHandlersRegister(Core& core);
