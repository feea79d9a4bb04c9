#pragma once
// The windows the shared refusal table (test_refusals.cpp) has rows for. The sweep checks that
// every window it saw refuse an entry is among them, so a window that refuses cannot be added
// without its rows.
#include <QString>
#include <set>

namespace kvt {

std::set<QString> WindowsWithRefusalRows();

}  // namespace kvt
