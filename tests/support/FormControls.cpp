/*
 * Gives tests const pointers to the window's controls and its message client, each found by object
 * name through Named. The constructor looks up every one at once, so a renamed or retyped control
 * stops the run before any test touches it.
 */
#include "FormControls.h"

#include "MsgClient.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

template <typename TControl>
TControl *Named(const QWidget &Form, const char *Name)
{
    // findChild searches all descendants and needs both the name and the type to match, so the
    // right name on another class counts as missing.
    auto *Control = Form.findChild<TControl *>(QLatin1String(Name));
    if (!Control)
        qFatal("the window has no %s named %s", TControl::staticMetaObject.className(), Name);
    return Control;
}

} // namespace

TFormControls::TFormControls(const QWidget &Form)
    : Label1(Named<QLabel>(Form, "Label1"))
    , Label2(Named<QLabel>(Form, "Label2"))
    , Label3(Named<QLabel>(Form, "Label3"))
    , Label4(Named<QLabel>(Form, "Label4"))
    , Label5(Named<QLabel>(Form, "Label5"))
    , ServRep_Label(Named<QLabel>(Form, "ServRep_Label"))
    , Host_Edit(Named<QLineEdit>(Form, "Host_Edit"))
    , Port_Edit(Named<QLineEdit>(Form, "Port_Edit"))
    , Pass_Edit(Named<QLineEdit>(Form, "Pass_Edit"))
    , URL_Edit(Named<QLineEdit>(Form, "URL_Edit"))
    , SendURL_But(Named<QPushButton>(Form, "SendURL_But"))
    , Close_But(Named<QPushButton>(Form, "Close_But"))
    , Conn_CBox(Named<QCheckBox>(Form, "Conn_CBox"))
    , SavePass_CBox(Named<QCheckBox>(Form, "SavePass_CBox"))
    , Main_MsgClient(Named<TMsgClient>(Form, "Main_MsgClient"))
{
}
