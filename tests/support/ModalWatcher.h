#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

// Answers the program's modal message boxes while a test drives the window:
// records what each box showed and presses its "OK" button as soon as the box
// runs, so the test never blocks on a box.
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
        QString Informative; // shown beneath the text
        Qt::TextFormat InformativeFormat;
    };

    TModalWatcher()
    {
        m_clock.start();
        qApp->installEventFilter(this);
    }
    ~TModalWatcher() override { qApp->removeEventFilter(this); }

    QList<TBox> Boxes;

    QStringList Texts() const
    {
        QStringList Result;
        for (const TBox &Box : Boxes)
            Result << Box.Text;
        return Result;
    }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        if (Event->type() == QEvent::Show) {
            if (auto *Box = qobject_cast<QMessageBox *>(Watched))
                Answer(Box);
        }
        return false;
    }

private:
    void Answer(QMessageBox *Box)
    {
        QStringList Buttons;
        for (QAbstractButton *Button : Box->buttons())
            Buttons << Button->text();
        const auto *Informative = Box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"));
        Boxes.append({Box->windowTitle(), Box->text(), Box->icon(), Box->textFormat(), Buttons, m_clock.elapsed(),
            Box->informativeText(), Informative ? Informative->textFormat() : Qt::PlainText});
        // Pressed from the box's own event loop, once it runs.
        QPointer<QMessageBox> Guard(Box);
        QTimer::singleShot(0, Box, [Guard] {
            if (!Guard)
                return;
            if (QAbstractButton *Ok = Guard->button(QMessageBox::Ok))
                Ok->click();
            else
                Guard->reject();
        });
    }

    QElapsedTimer m_clock;
};
