// The fiscal-printing chain of point-of-sale mode.
#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <pugixml.hpp>

struct FiscalState {
    std::optional<QString> fiscalPrinterRequestType;
    QString fiscalPrinterRequestMainType;
    bool fiscalPrinterDuplicatePrinted = false;
    std::optional<QString> fiscalPrintJson;
    std::optional<QString> fiscalPrintOriginalReceiptNumber;
    int fiscalReversalReceiptCount = 0;
    bool fiscalPrintFromTransaction = false;
    QString fiscalPrintReversalReceiptErrorNote;
    std::unique_ptr<pugi::xml_document> fiscalPrintReversalReceiptErrorToTransaction;
};
