/*
 * Builds a window with controls but no behaviour, for benchmarks to set against the real main
 * window. Six labels fill column 0, rows 0 to 5, and eight controls fill column 1, rows 0 to 7.
 */
#include "PlainWindow.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace Bench {

std::unique_ptr<QWidget> PlainWindow()
{
    auto Window = std::make_unique<QWidget>();
    // The layout's parent is Window, so each added widget becomes Window's child and is freed with
    // it when the unique_ptr is released.
    auto *Grid = new QGridLayout(Window.get());
    // The empty entry still makes a label, so row 3 keeps its label.
    const char *Labels[] = {"Server Adress:", "Port:", "URL To Send:", "", "Server Reply:", "Password:"};
    int Row = 0;
    for (const char *Text : Labels)
        Grid->addWidget(new QLabel(QString::fromLatin1(Text)), Row++, 0);
    Grid->addWidget(new QPushButton(QStringLiteral("Send This URL")), 0, 1);
    Grid->addWidget(new QLineEdit(QStringLiteral("55443")), 1, 1);
    Grid->addWidget(new QLineEdit(QStringLiteral("127.0.0.1")), 2, 1);
    Grid->addWidget(new QLineEdit, 3, 1);
    Grid->addWidget(new QPushButton(QStringLiteral("Close")), 4, 1);
    auto *Connected = new QCheckBox(QStringLiteral("Connected"));
    Connected->setEnabled(false);
    Grid->addWidget(Connected, 5, 1);
    auto *SavePass = new QCheckBox(QStringLiteral("Save Password"));
    SavePass->setChecked(true);
    Grid->addWidget(SavePass, 6, 1);
    Grid->addWidget(new QLineEdit, 7, 1);
    Window->setWindowTitle(QStringLiteral("Remote Varnello Client"));
    return Window;
}

} // namespace Bench
