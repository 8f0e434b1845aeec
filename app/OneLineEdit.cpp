#include "OneLineEdit.h"

#include "TextSafety.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include <algorithm>

namespace {

bool IsLineBreak(QChar Char)
{
    return TextSafety::IsLineBreak(Char.unicode());
}

} // namespace

QString TOneLineEdit::FirstLine(const QString &Text)
{
    if (std::none_of(Text.cbegin(), Text.cend(), IsLineBreak))
        return Text;
    qsizetype Start = 0;
    while (Start < Text.size()) {
        qsizetype End = Start;
        while (End < Text.size() && !IsLineBreak(Text.at(End)))
            ++End;
        const QStringView Line = QStringView(Text).mid(Start, End - Start);
        if (!Line.trimmed().isEmpty())
            return Line.toString();
        Start = End + 1;
    }
    return QString();
}

TOneLineEdit::TOneLineEdit(QWidget *Parent)
    : QLineEdit(Parent)
{
}

void TOneLineEdit::Paste(QClipboard::Mode Mode)
{
    if (isReadOnly())
        return;
    const QString Line = FirstLine(QGuiApplication::clipboard()->text(Mode));
    // Pasting nothing but line breaks keeps what the field holds, its
    // selection included.
    if (!Line.isEmpty())
        insert(Line);
}

void TOneLineEdit::keyPressEvent(QKeyEvent *Event)
{
    if (Event->matches(QKeySequence::Paste) && !isReadOnly()) {
        Paste();
        Event->accept();
        return;
    }
    QLineEdit::keyPressEvent(Event);
}

void TOneLineEdit::mouseReleaseEvent(QMouseEvent *Event)
{
    // Where the system has a selection clipboard, a middle click pastes it.
    if (Event->button() == Qt::MiddleButton && !isReadOnly() && QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        Paste(QClipboard::Selection);
        Event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(Event);
}

void TOneLineEdit::contextMenuEvent(QContextMenuEvent *Event)
{
    QMenu *Menu = createStandardContextMenu();
    Menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's Paste entry is the one wired to QLineEdit::paste; it is found
    // by that wiring, which holds in every language. Qt has wired it both by
    // name and by member pointer over its versions.
    for (QAction *Action : Menu->actions()) {
        const bool ByPointer = QObject::disconnect(Action, &QAction::triggered, this, &QLineEdit::paste);
        const bool ByName = QObject::disconnect(Action, SIGNAL(triggered()), this, SLOT(paste()));
        if (ByPointer || ByName)
            connect(Action, &QAction::triggered, this, [this] { Paste(); });
    }
    Menu->popup(Event->globalPos());
}

void TOneLineEdit::dropEvent(QDropEvent *Event)
{
    const QMimeData *Data = Event->mimeData();
    const QString Text = Data->hasText() ? Data->text() : QString();
    const QString Line = FirstLine(Text);
    if (Line == Text) {
        QLineEdit::dropEvent(Event);
        return;
    }
    // The same drop, carrying the one line.
    QMimeData OneLine;
    OneLine.setText(Line);
    QDropEvent Trimmed(Event->position(), Event->possibleActions(), &OneLine, Event->buttons(), Event->modifiers());
    Trimmed.setDropAction(Event->dropAction());
    QLineEdit::dropEvent(&Trimmed);
    Event->setDropAction(Trimmed.dropAction());
    Event->setAccepted(Trimmed.isAccepted());
}
