#include "RefusalBox.h"

#include "AppInfo.h"
#include "ErrorDisplay.h"
#include "TextSafety.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {

// Text from outside may be a few hundred kilobytes (a handed-over URL takes up
// to 256 KiB), and a box lays out a text that long for seconds on end. Its
// middle goes: the start names what was refused and the end says why.
QString Shortened(const QString &Text)
{
    if (Text.size() <= TRefusalBox::MaxShownLength)
        return Text;
    qsizetype Head = TRefusalBox::MaxShownLength * 3 / 5;
    qsizetype Tail = TRefusalBox::MaxShownLength - Head;
    // Never half a character.
    if (Text.at(Head - 1).isHighSurrogate())
        --Head;
    if (Text.at(Text.size() - Tail).isLowSurrogate())
        --Tail;
    return Text.left(Head) + QStringLiteral(" \u2026 ") + Text.right(Tail);
}

} // namespace

TRefusalBox::TRefusalBox(QWidget *Window)
    : QObject(Window)
    , m_window(Window)
{
}

TRefusalBox::~TRefusalBox()
{
    delete m_box.data();
}

void TRefusalBox::Refuse(const QString &Message)
{
    // A box the user closed counted what it showed; it goes once the event
    // loop runs again, and a refusal that comes before that opens a box of
    // its own.
    const bool Open = m_box && m_box->isVisible();
    if (!Open) {
        m_latest.clear();
        m_count = 0;
    }
    // The message holds what came from outside: one line, every character
    // that would break it or reorder it made visible.
    m_latest << ErrorDisplayText(Shortened(TextSafety::OneVisibleLine(Message)));
    if (m_latest.size() > Shown)
        m_latest.removeFirst();
    ++m_count;
    if (Open) {
        m_box->setText(Text());
        m_box->raise();
        return;
    }
    auto *Box = new QMessageBox(QMessageBox::Critical, ApplicationTitle, Text(), QMessageBox::Ok, m_window);
    Box->setTextFormat(Qt::PlainText);
    Box->setAttribute(Qt::WA_DeleteOnClose);
    // Modal, as every error box of the window's, but without a loop of its own.
    Box->setWindowModality(Qt::ApplicationModal);
    m_box = Box;
    Box->show();
}

QString TRefusalBox::Text() const
{
    QString Result = m_latest.join(QLatin1String("\n\n"));
    if (m_count > m_latest.size())
        //: Beneath the refusals of URLs from outside that a box shows: %1 is how
        //: many were refused since it opened, which is more than %2, how many it shows.
        Result += QLatin1String("\n\n")
            + QCoreApplication::translate("RefusalBox", "%1 were refused in all; only the latest %2 are shown.")
                  .arg(QString::number(m_count), QString::number(m_latest.size()));
    return Result;
}

void TRefusalBox::RefuseCurrentError() noexcept
{
    try {
        Refuse(CurrentErrorMessage());
    } catch (...) {
        // Out of memory, say: nothing is left to show it with.
    }
}
