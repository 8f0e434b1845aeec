#pragma once

#include <QLabel>

// The line that shows what the service answered. To a screen reader it is a
// status line with the accessible name its owner gives it (its caption's
// words) and the reply as its text; each reply shown, "No Reply!" included, is reported as a
// change of that text, so that a screen reader can read it out although the
// line never takes the focus. A reply equal to the one before is reported
// too: every send has an outcome the user should hear.
class TReplyLine : public QLabel
{
    Q_OBJECT

public:
    explicit TReplyLine(QWidget *Parent = nullptr);

    // Shows Text, which is taken as plain text, and reports it.
    void Show(const QString &Text);
};
