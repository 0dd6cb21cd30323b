#pragma once

#include "scene/PlayerRecord.h"

#include <vector>

class QWidget;

// Opens the parents' report over `parent` for the ledger's players. The
// report library is loaded from AppDir on the first call and stays loaded;
// a missing library is an AppError.
void OpenParentReport(QWidget* parent, const std::vector<PlayerRecord>& players);
