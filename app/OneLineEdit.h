#pragma once

#include <QClipboard>
#include <QLineEdit>

// A one-line edit that keeps text pasted or dropped into it to one line: text
// copied from a terminal or a document ends in, or holds, line breaks that a
// host name, port, password or URL never does. Of such text the field takes
// the first line that holds more than blanks; text without a line break goes
// in as it is.
class TOneLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit TOneLineEdit(QWidget *Parent = nullptr);

    // The first line of Text that holds more than blanks, without its line
    // break; Text itself when it holds no line break at all.
    static QString FirstLine(const QString &Text);

    // What the Paste command, its shortcuts and a middle click do.
    void Paste(QClipboard::Mode Mode = QClipboard::Clipboard);

protected:
    void keyPressEvent(QKeyEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;
    void contextMenuEvent(QContextMenuEvent *Event) override;
    void dropEvent(QDropEvent *Event) override;
};
