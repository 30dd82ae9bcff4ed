// The native text inputs, the soft keyboard and the scanner's hidden input.
#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

struct InputState {
    std::shared_ptr<void> positionToSoftKeyboardTimer;
    double currentTextFieldGlobalY = std::numeric_limits<double>::quiet_NaN();
    double softKeyboardY = 0;
    QPointer<QQuickItem> noteNativeText;
    QPointer<QQuickItem> specificDiscountNativeText;
    std::optional<QString> specificDiscountLineType;
    QPointer<QQuickItem> quantityNativeText;
    QPointer<QQuickItem> currentQuantity;
    std::function<void()> quantityKeyDownFunction;
    QPointer<QQuickItem> payNativeText;
    QPointer<QQuickItem> currentPay;
    std::function<void()> payKeyDownFunction;
    QPointer<QQuickItem> barcodeTextField;
    std::optional<QString> barcode;
    // The code whose answer the barcode list is still to add to the open document: set by each scan, cleared by
    // the one list build that adds it, so a rebuild for any other reason adds nothing.
    std::optional<QString> barcodeQuickAddPending;
    // The company the kept barcode answer was asked for: after a change of company a code is asked again.
    std::optional<QString> barcodeAnswerCompany;
};
