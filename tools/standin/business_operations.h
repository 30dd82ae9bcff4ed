// The business operations of the stand-in by area; operations.cpp adds each area's rows to the table.
#pragma once

#include "standin/operations.h"

#include <vector>

namespace standin {

std::vector<Operation> catalogueOperations();
std::vector<Operation> clientOperations();
std::vector<Operation> orderOperations();
std::vector<Operation> paymentAndReportOperations();
std::vector<Operation> warehouseOperations();
std::vector<Operation> visitOperations();
std::vector<Operation> printOperations();

} // namespace standin
