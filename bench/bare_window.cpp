// A bare Qt Widgets program showing the main window's controls and nothing
// behind them: the baseline the whole program's start is set against.
#include "PlainWindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication Application(argc, argv);
    const std::unique_ptr<QWidget> Window = Bench::PlainWindow();
    Window->show();
    return Application.exec();
}
