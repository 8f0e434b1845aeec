#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QMessageBox;
class QWidget;

// One box at a time for the URLs from outside that the window refuses: the
// one on its command line and those later launches hand over. Twenty files
// chosen at once in a file manager are twenty handovers; a modal box of its
// own for each would open inside the one before, and a few thousand of them
// end the program. While the box is open, each later refusal is added to it:
// it shows the latest few, and how many were refused in all since it opened.
//
// The box is modal but runs no event loop of its own: Refuse returns at once,
// and handovers go on arriving under it. Errors of the user's own actions are
// not refusals from outside: they keep a box each (ErrorDisplay.h).
class TRefusalBox : public QObject
{
    Q_OBJECT

public:
    // The refusals a box shows at most, the latest.
    static constexpr int Shown = 3;
    // The characters of one refusal it shows at most: a longer one loses its middle.
    static constexpr int MaxShownLength = 500;

    // The box belongs to Window.
    explicit TRefusalBox(QWidget *Window);
    ~TRefusalBox() override;

    // Shows Message, or adds it to the box already open.
    void Refuse(const QString &Message);

    // Runs Take; an error it raises is refused here.
    template <typename TTake>
    void Take(TTake &&Take) noexcept;

private:
    void RefuseCurrentError() noexcept;
    QString Text() const;

    QWidget *m_window;
    QPointer<QMessageBox> m_box;
    QStringList m_latest;
    int m_count = 0;
};

template <typename TTake>
void TRefusalBox::Take(TTake &&Take) noexcept
{
    try {
        Take();
    } catch (...) {
        RefuseCurrentError();
    }
}
