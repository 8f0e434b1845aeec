#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QObject>
#include <QPushButton>
#include <QTimer>

// Answers the program's modal message boxes while a test drives the window:
// records what each box showed and presses its "OK" button, so the test never
// blocks on a box.
class TModalWatcher : public QObject
{
public:
    struct TBox
    {
        QString Title;
        QString Text;
        QMessageBox::Icon Icon;
        Qt::TextFormat Format;
        QStringList Buttons;
        qint64 AtMs;
    };

    TModalWatcher()
    {
        m_clock.start();
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { Look(); });
        m_timer.start(10);
    }

    QList<TBox> Boxes;

    QStringList Texts() const
    {
        QStringList Result;
        for (const TBox &Box : Boxes)
            Result << Box.Text;
        return Result;
    }

private:
    void Look()
    {
        auto *Box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!Box || Box->property("seenByWatcher").toBool())
            return;
        Box->setProperty("seenByWatcher", true);
        QStringList Buttons;
        for (QAbstractButton *Button : Box->buttons())
            Buttons << Button->text();
        Boxes.append({Box->windowTitle(), Box->text(), Box->icon(), Box->textFormat(), Buttons, m_clock.elapsed()});
        // Dismiss it once the box's own loop runs.
        QTimer::singleShot(0, Box, [Box] { Box->button(QMessageBox::Ok) ? Box->button(QMessageBox::Ok)->click() : Box->reject(); });
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
};
