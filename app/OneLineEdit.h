#pragma once

#include <QClipboard>
#include <QLineEdit>

// The first line of Text that holds more than blanks, without its line break;
// Text itself when it holds no line break at all. Line breaks are CR, LF, their
// pair, VT, FF, NEL and the Unicode line and paragraph separators.
QString FirstLine(const QString &Text);

// A one-line edit that keeps text pasted or dropped into it to one line: text
// copied from a terminal or a document ends in, or holds, line breaks that a
// host name, port, password or URL never does.
class TOneLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit TOneLineEdit(QWidget *Parent = nullptr);

    // What the Paste command, its shortcuts and a middle click do.
    void Paste(QClipboard::Mode Mode = QClipboard::Clipboard);

protected:
    void keyPressEvent(QKeyEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;
    void contextMenuEvent(QContextMenuEvent *Event) override;
    void dropEvent(QDropEvent *Event) override;
};
