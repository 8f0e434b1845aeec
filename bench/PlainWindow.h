#pragma once

#include <QWidget>

#include <memory>

namespace Bench {

// The main window's controls, without anything behind them: what the window's
// figures are set against.
std::unique_ptr<QWidget> PlainWindow();

} // namespace Bench
