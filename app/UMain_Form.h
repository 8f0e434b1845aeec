#pragma once

#include <QHash>
#include <QString>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TMsgClient;
class TReplyLine;

// The program's only window: the service's address and port, the password, the
// URL to send, the service's reply and the "Connected" indicator.
//
// Its controls and its message client are its own. Each carries an object
// name (Host_Edit, Port_Edit, Pass_Edit, URL_Edit,
// SendURL_But, Close_But, Conn_CBox, SavePass_CBox, ServRep_Label, Label1 to
// Label5, Main_MsgClient), by which tests and tools find it.
class TMain_Form : public QWidget
{
    Q_OBJECT

public:
    explicit TMain_Form(QWidget *Parent = nullptr);
    ~TMain_Form() override;

    // The URL of the launch that opens the window: replaces the URL field's
    // text as one edit that Ctrl+Z undoes, and puts the focus on "Send This
    // URL". A file on this computer is refused and the field left as it was.
    void TakeUrl(const QString &Url);
    // A URL a later launch handed over; empty when it only asked for the
    // window. The keyboard stays with the user: in the active window the focus
    // stays where it is and only the URL field's text changes, as one edit that
    // Ctrl+Z undoes (typing in the URL field goes on at the end of the new
    // text). A window in the background or minimised comes to the front with
    // the focus in the URL field, where no key sends by itself. A file on this
    // computer is refused as TakeUrl refuses it.
    void TakeHandover(const QString &Url);

    // A send is waiting for the service.
    bool Sending() const { return m_sending; }

protected:
    void closeEvent(QCloseEvent *Event) override;
    void dragEnterEvent(QDragEnterEvent *Event) override;
    void dropEvent(QDropEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    // A handler of the window's, called with the control whose event it handles.
    // Sender is that control, the message client for the client's events, or
    // the window itself for FormCreate. It is not Qt's QObject::sender(), and
    // no handler reads it today: every notification handler takes the object
    // it was raised by, so that one handler may serve several controls.
    using THandler = void (TMain_Form::*)(QObject *Sender);

    // Stores a field's text as it is left, unless it still shows the key's
    // baseline and the key is in the file.
    void StoreField(const QString &Key, const QString &Text);
    void FormCreate(QObject *Sender);
    void Host_EditExit(QObject *Sender);
    void Port_EditExit(QObject *Sender);
    void Pass_EditExit(QObject *Sender);
    void SavePass_CBoxClick(QObject *Sender);
    void SendURL_ButClick(QObject *Sender);
    void Close_ButClick(QObject *Sender);
    void Main_MsgClientConnect(QObject *Sender);
    void Main_MsgClientDisconnect(QObject *Sender);
    void Main_MsgClientInvalidHost(bool &Handled);

    // Runs a handler as the event loop calls it: an error it raises is shown
    // by the error display and goes no further.
    void Run(THandler Handler, QObject *Sender);
    // Runs Handler with Sender whenever Sender emits Signal.
    template <typename TSender, typename TSignal>
    void ConnectHandler(TSender *Sender, TSignal Signal, THandler Handler)
    {
        connect(Sender, Signal, this, [this, Sender, Handler] { Run(Handler, Sender); });
    }

    void CreateControls();
    void ArrangeControls();
    void WireEvents();
    void ApplySettings();
    void ShowReply(const QString &Text);
    // Replaces the URL field's text with the first line of Url; false when
    // there is none. Raises for a file on this computer.
    bool PutUrl(const QString &Url);
    // Puts a dropped URL into the URL field; false when the drop holds none.
    bool DropUrl(QDropEvent *Event);
    void FieldExited(QWidget *Field);

    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    TReplyLine *ServRep_Label;
    QLabel *Label5;
    QLabel *Label4;
    QPushButton *SendURL_But;
    QLineEdit *Port_Edit;
    QLineEdit *Host_Edit;
    QLineEdit *URL_Edit;
    QPushButton *Close_But;
    QCheckBox *Conn_CBox;
    QCheckBox *SavePass_CBox;
    QLineEdit *Pass_Edit;
    TMsgClient *Main_MsgClient;

    // Each field's baseline, by key: the value this window last loaded from
    // the settings file or stored there (what it showed, when the file could
    // not be used at start). A field left as it shows the baseline stores
    // nothing, so that clicking through it does not undo what another window
    // or a hand edit wrote meanwhile.
    QHash<QString, QString> m_baseline;
    bool m_sending = false;
    bool m_closing = false;
};
