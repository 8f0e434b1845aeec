#include "ReplyLine.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QtGlobal>

namespace {

// A label's accessible interface has neither a text nor a value: a label's
// text is its name. This one keeps the name the window gives the line, its
// caption's words, and has the reply as its text and value.
class TReplyLineAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit TReplyLineAccessible(TReplyLine *Line)
        : QAccessibleWidget(Line, QAccessible::StatusBar)
    {
    }

    void *interface_cast(QAccessible::InterfaceType Type) override
    {
        if (Type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(Type);
    }

    QString text(QAccessible::Text Kind) const override
    {
        switch (Kind) {
        case QAccessible::Value:
            return Reply();
        default:
            return QAccessibleWidget::text(Kind);
        }
    }

    // The text interface, read-only: the reply, with no caret and no selection.
    QString text(int Start, int End) const override { return Reply().mid(Start, End - Start); }
    int characterCount() const override { return int(Reply().size()); }
    void selection(int, int *Start, int *End) const override { *Start = *End = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int Offset, int *Start, int *End) const override
    {
        *Start = *End = Offset;
        return QString();
    }

private:
    QString Reply() const { return static_cast<const TReplyLine *>(widget())->text(); }
};

QAccessibleInterface *ReplyLineAccessible(const QString &ClassName, QObject *Object)
{
    if (ClassName == QLatin1String("TReplyLine") && Object && Object->isWidgetType())
        return new TReplyLineAccessible(static_cast<TReplyLine *>(Object));
    return nullptr;
}

} // namespace

TReplyLine::TReplyLine(QWidget *Parent)
    : QLabel(Parent)
{
    // Replies are outside text: never taken as markup.
    setTextFormat(Qt::PlainText);
    static const bool Installed = (QAccessible::installFactory(ReplyLineAccessible), true);
    Q_UNUSED(Installed);
}

void TReplyLine::Show(const QString &Text)
{
    const QString Before = text();
    setText(Text);
    if (!QAccessible::isActive())
        return;
    // Reported as the whole text replaced, the same reply again included:
    // a screen reader reads out the text inserted.
    QAccessibleTextUpdateEvent Changed(this, 0, Before, Text);
    QAccessible::updateAccessibility(&Changed);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Where Qt can say so, also as an announcement, which screen readers read
    // out whichever control has the focus.
    QAccessibleAnnouncementEvent Announcement(this, Text);
    QAccessible::updateAccessibility(&Announcement);
#endif
}
