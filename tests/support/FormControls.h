#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TMsgClient;

// The main window's controls and its message client, found by the object
// names the window gives them: tests drive the window through what a user
// sees, not through its members. Find them again for a new window.
// A control that is missing, or of another kind, ends the test run with its name.
struct TFormControls
{
    explicit TFormControls(const QWidget &Form);

    QLabel *const Label1;
    QLabel *const Label2;
    QLabel *const Label3;
    QLabel *const Label4;
    QLabel *const Label5;
    QLabel *const ServRep_Label;
    QLineEdit *const Host_Edit;
    QLineEdit *const Port_Edit;
    QLineEdit *const Pass_Edit;
    QLineEdit *const URL_Edit;
    QPushButton *const SendURL_But;
    QPushButton *const Close_But;
    QCheckBox *const Conn_CBox;
    QCheckBox *const SavePass_CBox;
    TMsgClient *const Main_MsgClient;
};
