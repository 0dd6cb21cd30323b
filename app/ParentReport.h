#pragma once

#include "scene/PlayerRecord.h"

#include <string>
#include <vector>

class QWidget;

// Opens the parents' report over `parent` for the ledger's players, with
// what the game met keeping the record (UTF-8, "" when all is well). The
// report library is loaded from AppDir on the first call and stays loaded;
// a missing library is an AppError.
void OpenParentReport(QWidget* parent, const std::vector<PlayerRecord>& players, const std::string& recordTrouble);
