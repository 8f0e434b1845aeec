#include "UMain_Form.h"

#include "AppInfo.h"
#include "ByteText.h"
#include "ErrorDisplay.h"
#include "Errors.h"
#include "IntConv.h"
#include "MsgClient.h"
#include "OneLineEdit.h"
#include "ProfileFile.h"
#include "ReplyLine.h"
#include "ServiceSettings.h"
#include "Settings.h"
#include "TextSafety.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSignalBlocker>
#include <QUrl>

#include <algorithm>
#include <limits>

namespace {

// The client area the window opens with at 96 dots per inch: room for every
// field at its usual length without the window looking empty.
constexpr int StartClientWidth = 317;
constexpr int StartClientHeight = 186;

// Shows the busy cursor while a send waits, and takes it away on every path.
class TBusyCursor
{
public:
    TBusyCursor() { QApplication::setOverrideCursor(Qt::BusyCursor); }
    ~TBusyCursor() { QApplication::restoreOverrideCursor(); }
    TBusyCursor(const TBusyCursor &) = delete;
    TBusyCursor &operator=(const TBusyCursor &) = delete;
};

// What the reply line shows for a reply: one line whatever the service sent,
// every byte of it visible.
QString ReplyLineText(const QString &Reply)
{
    return TextSafety::OneVisibleLine(Reply);
}

// The first link of a drop as the drag carried it, encoded as in text/uri-list.
// A clean URI is taken from the list byte for byte: QUrl would normalise it
// ("%41" becomes "A"), and the service is to receive the very link dragged.
// Anything else is encoded by QUrl. Empty when the drop holds no link.
QString DroppedLink(const QMimeData &Data)
{
    const QByteArray List = Data.data(QStringLiteral("text/uri-list"));
    for (const QByteArray &Line : List.split('\n')) {
        const QByteArray Uri = Line.trimmed();
        if (Uri.isEmpty() || Uri.startsWith('#'))
            continue;
        const bool Clean = std::all_of(Uri.cbegin(), Uri.cend(), [](char C) { return C > 0x20 && C < 0x7f; });
        if (Clean && QUrl::fromEncoded(Uri, QUrl::StrictMode).isValid())
            return QString::fromLatin1(Uri);
        return QUrl(QString::fromUtf8(Uri)).toString(QUrl::FullyEncoded);
    }
    // The platform handed the links over in another format.
    const QList<QUrl> Urls = Data.urls();
    return Urls.isEmpty() ? QString() : Urls.constFirst().toString(QUrl::FullyEncoded);
}

// The key is missing from a settings file the window can use. A stored value
// never holds a line break, so a default of one tells a missing key apart.
bool KeyMissing(const TProfileFile &Profile, const QString &Key)
{
    const QString NotThere = QStringLiteral("\n");
    return Profile.ReadString(Settings::Section, Key, NotThere) == NotThere && Profile.Unusable().isEmpty();
}

QLabel *MakeLabel(QWidget *Parent, const char *Name, const QString &Text)
{
    auto *Label = new QLabel(Text, Parent);
    Label->setObjectName(QLatin1String(Name));
    // Replies and other outside text land in labels: never take them as markup.
    Label->setTextFormat(Qt::PlainText);
    return Label;
}

QLineEdit *MakeEdit(QWidget *Parent, const char *Name, const QString &Text)
{
    // Pasted and dropped text is kept to one line: a line break copied along
    // with a host name would be looked up, stored and sent with it.
    auto *Edit = new TOneLineEdit(Parent);
    Edit->setObjectName(QLatin1String(Name));
    // Qt cuts a line edit at 32767 characters unless told otherwise; a longer
    // URL must reach the message client whole (and fail there if it is too long).
    Edit->setMaxLength(std::numeric_limits<int>::max());
    Edit->setText(Text);
    return Edit;
}

QPushButton *MakeButton(QWidget *Parent, const char *Name, const QString &Text)
{
    auto *Button = new QPushButton(Text, Parent);
    Button->setObjectName(QLatin1String(Name));
    // Return on a focused button presses it, as Space does; neither button is
    // the window's default.
    Button->setAutoDefault(true);
    return Button;
}

QCheckBox *MakeCheckBox(QWidget *Parent, const char *Name, const QString &Text)
{
    auto *Box = new QCheckBox(Text, Parent);
    Box->setObjectName(QLatin1String(Name));
    return Box;
}

} // namespace

TMain_Form::TMain_Form(QWidget *Parent)
    : QWidget(Parent)
{
    setObjectName(QStringLiteral("Main_Form"));
    setWindowTitle(ApplicationTitle);
    // In this order: the layout needs the controls, and the settings FormCreate
    // reads must pass through the wired handlers as a user's changes do (a
    // stored "Save Password" off unticks the box, and that change is stored
    // like any other). An error FormCreate raises is shown, and the window
    // still opens with what it has.
    CreateControls();
    ArrangeControls();
    WireEvents();
    Run(&TMain_Form::FormCreate, this);
}

TMain_Form::~TMain_Form()
{
    // Deleted here rather than among the children, so that it goes while the
    // window whose members its handlers call is still whole.
    delete Main_MsgClient;
}

void TMain_Form::Run(THandler Handler, QObject *Sender)
{
    RunHandler([this, Handler, Sender] { (this->*Handler)(Sender); });
}

void TMain_Form::CreateControls()
{
    //: The address (host name or IP address) of the download service, above its
    //: field. "Adress" is misspelt on purpose, in English only: translate the
    //: meaning, spelt correctly.
    Label1 = MakeLabel(this, "Label1", tr("Server Adress:"));
    Label2 = MakeLabel(this, "Label2", tr("Port:"));
    Label3 = MakeLabel(this, "Label3", tr("URL To Send:"));
    ServRep_Label = new TReplyLine(this);
    ServRep_Label->setObjectName(QStringLiteral("ServRep_Label"));
    //: Before the line that shows what the service answered.
    Label5 = MakeLabel(this, "Label5", tr("Server Reply:"));
    Label4 = MakeLabel(this, "Label4", tr("Password:"));
    SendURL_But = MakeButton(this, "SendURL_But", tr("Send This URL"));
    Port_Edit = MakeEdit(this, "Port_Edit", QString::number(Settings::DefaultPort));
    Host_Edit = MakeEdit(this, "Host_Edit", Settings::DefaultHost);
    URL_Edit = MakeEdit(this, "URL_Edit", QString());
    //: Closes the window, and with it the program.
    Close_But = MakeButton(this, "Close_But", tr("Close"));
    //: A check box the user cannot change: ticked while a connection to the service is open.
    Conn_CBox = MakeCheckBox(this, "Conn_CBox", tr("Connected"));
    //: Whether the password is kept in the settings file for the next start.
    SavePass_CBox = MakeCheckBox(this, "SavePass_CBox", tr("Save Password"));
    Pass_Edit = MakeEdit(this, "Pass_Edit", QString());

    // Only the message client's events change it.
    Conn_CBox->setEnabled(false);
    SavePass_CBox->setChecked(Settings::InitialSavePass);

    Main_MsgClient = new TMsgClient(this);
    Main_MsgClient->setObjectName(QStringLiteral("Main_MsgClient"));
    Main_MsgClient->SetPort(Settings::DefaultPort);
    Main_MsgClient->SetTimeOut(ServiceSettings::TimeOutMs);
    Main_MsgClient->SetReportLevel(0);

    setTabOrder(SendURL_But, Port_Edit);
    setTabOrder(Port_Edit, Host_Edit);
    setTabOrder(Host_Edit, URL_Edit);
    setTabOrder(URL_Edit, Close_But);
    setTabOrder(Close_But, Conn_CBox);
    setTabOrder(Conn_CBox, SavePass_CBox);
    setTabOrder(SavePass_CBox, Pass_Edit);
    SendURL_But->setFocus();

    // A screen reader names each field by the label above it.
    Label1->setBuddy(Host_Edit);
    Label2->setBuddy(Port_Edit);
    Label4->setBuddy(Pass_Edit);
    Label3->setBuddy(URL_Edit);
    // The reply line too. Its caption's words are its name, set here so that a
    // reply never renames it: the reply is its text.
    Label5->setBuddy(ServRep_Label);
    ServRep_Label->setAccessibleName(Label5->text());

    // A URL dragged from a browser may be dropped anywhere on the window, the
    // fields included, and always replaces the URL field's text.
    setAcceptDrops(true);
    for (QLineEdit *Field : {Host_Edit, Port_Edit, Pass_Edit, URL_Edit})
        Field->installEventFilter(this);
}

// A grid rather than fixed pixels: the rows and their proportions stay the
// same while any font, scale or translation fits.
void TMain_Form::ArrangeControls()
{
    auto *Grid = new QGridLayout(this);
    Grid->setContentsMargins(8, 8, 8, 8);
    Grid->setHorizontalSpacing(12);
    Grid->setVerticalSpacing(3);

    auto *AddressRow = new QHBoxLayout;
    AddressRow->setSpacing(16);
    AddressRow->addWidget(Label1);
    AddressRow->addWidget(Conn_CBox);
    AddressRow->addStretch(1);
    Grid->addLayout(AddressRow, 0, 0);
    Grid->addWidget(Label2, 0, 1);
    Grid->addWidget(Host_Edit, 1, 0);
    Grid->addWidget(Port_Edit, 1, 1);
    Grid->addWidget(Label4, 2, 0);
    Grid->addWidget(Pass_Edit, 3, 0);
    Grid->addWidget(SavePass_CBox, 3, 1);
    Grid->addWidget(Label3, 4, 0);
    Grid->addWidget(URL_Edit, 5, 0, 1, 2);

    auto *ReplyRow = new QHBoxLayout;
    ReplyRow->setSpacing(6);
    ReplyRow->addWidget(Label5);
    ReplyRow->addWidget(ServRep_Label, 1);
    Grid->addLayout(ReplyRow, 6, 0, 1, 2);

    auto *ButtonRow = new QHBoxLayout;
    ButtonRow->setSpacing(12);
    ButtonRow->addWidget(SendURL_But, 2);
    ButtonRow->addStretch(1);
    ButtonRow->addWidget(Close_But, 1);
    ButtonRow->addStretch(1);
    Grid->addLayout(ButtonRow, 7, 0, 1, 2);

    Grid->setColumnStretch(0, 1);
    Grid->setRowStretch(8, 1);

    // The reply line keeps its size whatever it shows: one line, as high as its
    // caption beside it, and room for a whole reply of wide characters.
    ServRep_Label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    ServRep_Label->setMinimumWidth(
        ServRep_Label->fontMetrics().horizontalAdvance(QString(TMsgClient::ReplySize, QLatin1Char('W'))));
    Port_Edit->setMinimumWidth(Port_Edit->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);

    const qreal Scale = logicalDpiX() / 96.0;
    const QSize Hint = sizeHint();
    resize(
        qMax(Hint.width(), qRound(StartClientWidth * Scale)), qMax(Hint.height(), qRound(StartClientHeight * Scale)));
    move(272, 93);
}

void TMain_Form::WireEvents()
{
    ConnectHandler(SendURL_But, &QPushButton::clicked, &TMain_Form::SendURL_ButClick);
    ConnectHandler(Close_But, &QPushButton::clicked, &TMain_Form::Close_ButClick);
    ConnectHandler(SavePass_CBox, &QCheckBox::toggled, &TMain_Form::SavePass_CBoxClick);
    // A field is left when the focus moves to another control of this window;
    // focus going to a message box or another program is no exit.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *Old, QWidget *Now) {
        if (Old && Now && Now != Old && Now->window() == this && Old->window() == this)
            FieldExited(Old);
    });

    Main_MsgClient->OnDisconnect = [this](QObject *Sender) { Main_MsgClientDisconnect(Sender); };
    Main_MsgClient->OnConnect = [this](QObject *Sender) { Main_MsgClientConnect(Sender); };
    Main_MsgClient->OnInvalidHost = [this](bool &Handled) { Main_MsgClientInvalidHost(Handled); };
    // A handler the client fires on its own, outside any send (the service
    // closing an idle connection), reports here like any other.
    Main_MsgClient->OnUncaughtError = [](QObject *, std::exception_ptr Error) {
        RunHandler([&Error] { std::rethrow_exception(Error); });
    };
}

void TMain_Form::FormCreate(QObject *)
{
    const ServiceSettings::TService Stored = ServiceSettings::Read(ServiceSettings::TMissingHost::UseDefault);
    if (!Stored.Problem.isEmpty()) {
        // The defaults, and the box off, without storing that choice in a file
        // that is not ours to change; the user is told once, here.
        const QSignalBlocker Quiet(SavePass_CBox);
        SavePass_CBox->setChecked(false);
        m_baseline = {{Settings::HostKey, Host_Edit->text()}, {Settings::PortKey, Port_Edit->text()},
            {Settings::PasswordKey, Pass_Edit->text()}};
        throw Exception(Stored.Problem);
    }
    Host_Edit->setText(Stored.Host);
    Port_Edit->setText(Stored.Port);
    m_baseline.insert(Settings::HostKey, Stored.Host);
    m_baseline.insert(Settings::PortKey, Stored.Port);
    // The window is built with the box checked: reading false changes it, and
    // the change stores "0" like a click (a no-op when "0" is stored). Read as
    // true, the stored choice is left as it is written.
    SavePass_CBox->setChecked(Stored.SavePass);
    if (SavePass_CBox->isChecked()) {
        // A password whose bytes are not UTF-8 would show, and go out, altered.
        // The field stays empty, and so does its baseline: leaving the field
        // as it is keeps the stored password as it is.
        const bool Sendable = !ByteText::HoldsStandIns(Stored.Password);
        const QString Password = Sendable ? Stored.Password : QString();
        Pass_Edit->setText(Password);
        m_baseline.insert(Settings::PasswordKey, Password);
        if (!Sendable)
            throw Exception(tr("The stored password is not UTF-8 text, so it cannot be shown or sent as it is; "
                               "the password field is left empty."));
    }
}

void TMain_Form::StoreField(const QString &Key, const QString &Text)
{
    // A key missing from the file is stored whatever the field shows: the
    // window would otherwise show a value that nothing keeps. A file that
    // cannot be used counts as holding every key; the user was told at start.
    TProfileFile Profile(Settings::FileName());
    const auto Baseline = m_baseline.constFind(Key);
    if (Baseline != m_baseline.cend() && *Baseline == Text && !KeyMissing(Profile, Key))
        return;
    Profile.WriteString(Settings::Section, Key, Text);
    m_baseline.insert(Key, Text);
}

void TMain_Form::Host_EditExit(QObject *)
{
    StoreField(Settings::HostKey, Host_Edit->text());
}

void TMain_Form::Port_EditExit(QObject *)
{
    // Not checked here: a port that does not convert is reported when sending.
    StoreField(Settings::PortKey, Port_Edit->text());
}

void TMain_Form::Pass_EditExit(QObject *)
{
    if (SavePass_CBox->isChecked())
        StoreField(Settings::PasswordKey, Pass_Edit->text());
}

void TMain_Form::SavePass_CBoxClick(QObject *)
{
    // Only the choice is stored: a stored password stays, and the current one
    // waits for the next exit of its field. A click is always the user's
    // change, whatever this window last read, so there is no baseline here;
    // the file is left alone only when it holds this choice already.
    TProfileFile(Settings::FileName())
        .WriteString(Settings::Section, Settings::SavePassKey,
            SavePass_CBox->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void TMain_Form::FieldExited(QWidget *Field)
{
    if (Field == Host_Edit)
        Run(&TMain_Form::Host_EditExit, Field);
    else if (Field == Port_Edit)
        Run(&TMain_Form::Port_EditExit, Field);
    else if (Field == Pass_Edit)
        Run(&TMain_Form::Pass_EditExit, Field);
}

void TMain_Form::SendURL_ButClick(QObject *)
{
    // A press while a send waits would close the socket under it.
    if (m_sending)
        return;

    //: Shown in the reply line while a send has had no answer yet, and after one that failed.
    ShowReply(tr("No Reply!"));
    ApplySettings();
    const QString Sent = URL_Edit->text();
    if (Sent.isEmpty())
        return;
    m_sending = true;
    TBusyCursor Busy;
    QString Reply;
    try {
        Reply = Main_MsgClient->Post(Sent);
    } catch (...) {
        m_sending = false;
        // The user closed the window while the send waited: they have left.
        if (m_closing)
            return;
        throw;
    }
    m_sending = false;
    ShowReply(Reply);
    // The field stays usable during the wait: a URL typed or dropped there
    // meanwhile was never sent, and stays for the next send.
    if (URL_Edit->text() == Sent)
        URL_Edit->clear();
}

void TMain_Form::TakeUrl(const QString &Url)
{
    if (PutUrl(Url))
        SendURL_But->setFocus();
}

void TMain_Form::TakeHandover(const QString &Url)
{
    if (!isActiveWindow()) {
        // The user left a field here for another program: coming back to the
        // URL field leaves it, and what they typed there is stored as it
        // would be by a click elsewhere in the window.
        QWidget *Focused = focusWidget();
        if (Focused != URL_Edit) {
            FieldExited(Focused);
            URL_Edit->setFocus();
        }
        setWindowState(windowState() & ~Qt::WindowMinimized);
        show();
        raise();
        activateWindow();
        // Does nothing once the window is active.
        QApplication::alert(this);
    }
    PutUrl(Url);
}

bool TMain_Form::PutUrl(const QString &Url)
{
    // One line, as pasted text is: a line break could hide a second URL in the
    // frame, out of the user's sight. Blanks around it do not make a file a link.
    const QString Line = TOneLineEdit::FirstLine(Url);
    const QString Bare = Line.trimmed();
    const bool LocalFile = QUrl(Bare).scheme().compare(QLatin1String("file"), Qt::CaseInsensitive) == 0
        || Bare.startsWith(QLatin1Char('/')) || Bare.startsWith(QLatin1String("~/"));
    if (LocalFile)
        //: %1 is the path or file: URL that was dropped or handed over.
        throw Exception(tr("%1 is a file on this computer, not a link; the URL field is left as it was.").arg(Bare));
    // Bytes that are not UTF-8 would go out altered; they show as escapes.
    if (ByteText::HoldsStandIns(Line))
        //: %1 is the URL as it was given, each byte that is not UTF-8 written as \xhh.
        throw Exception(tr("%1 is not UTF-8 text, so it cannot be sent as it is; the URL field is left as it was.")
                            .arg(QString::fromUtf8(TextSafety::EscapeBytes(ByteText::ToBytes(Bare)))));
    if (Bare.isEmpty())
        return false;
    // Select, then insert: one step on the field's undo stack, so an unsent
    // URL it replaces comes back with Ctrl+Z, and the cursor ends after it. A
    // send under way is not touched; when it ends it leaves the field alone, as
    // it no longer holds what was sent.
    URL_Edit->selectAll();
    URL_Edit->insert(Line);
    return true;
}

void TMain_Form::ShowReply(const QString &Text)
{
    ServRep_Label->Show(ReplyLineText(Text));
}

void TMain_Form::ApplySettings()
{
    Main_MsgClient->Disconnect();
    Main_MsgClient->SetHost(Host_Edit->text());
    Main_MsgClient->SetPort(StrToInt(Port_Edit->text()));
    Main_MsgClient->SetFromName(Pass_Edit->text());
}

void TMain_Form::Close_ButClick(QObject *)
{
    close();
}

void TMain_Form::Main_MsgClientConnect(QObject *)
{
    Conn_CBox->setChecked(true);
}

void TMain_Form::Main_MsgClientDisconnect(QObject *)
{
    Conn_CBox->setChecked(false);
}

void TMain_Form::Main_MsgClientInvalidHost(bool &Handled)
{
    ShowInformation(tr("Invalid host or DNS error. Connection not established."));
    Main_MsgClient->Disconnect();
    Handled = true;
}

bool TMain_Form::DropUrl(QDropEvent *Event)
{
    const QMimeData *Data = Event->mimeData();
    if (!Data->hasUrls())
        return false;
    const QString Link = DroppedLink(*Data);
    if (Link.isEmpty())
        return false;
    URL_Edit->setText(Link);
    URL_Edit->setFocus();
    Event->acceptProposedAction();
    return true;
}

void TMain_Form::dragEnterEvent(QDragEnterEvent *Event)
{
    if (Event->mimeData()->hasUrls())
        Event->acceptProposedAction();
}

void TMain_Form::dropEvent(QDropEvent *Event)
{
    DropUrl(Event);
}

// The fields take dropped text as usual; a dragged link goes past them to
// replace the URL field's text, the URL field's own drop included.
bool TMain_Form::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() == QEvent::DragEnter || Event->type() == QEvent::DragMove) {
        auto *Drag = static_cast<QDragMoveEvent *>(Event);
        if (Drag->mimeData()->hasUrls()) {
            Drag->acceptProposedAction();
            return true;
        }
    } else if (Event->type() == QEvent::Drop) {
        if (DropUrl(static_cast<QDropEvent *>(Event)))
            return true;
    }
    return QWidget::eventFilter(Watched, Event);
}

void TMain_Form::closeEvent(QCloseEvent *Event)
{
    // What the user typed last is stored as if the field had been left.
    FieldExited(focusWidget());
    if (m_sending) {
        m_closing = true;
        Main_MsgClient->Cancel();
    }
    Event->accept();
}
