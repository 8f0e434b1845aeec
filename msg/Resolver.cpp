#include "Resolver.h"

#include <QHash>
#include <QObject>
#include <QUrl>

#include <atomic>
#include <mutex>
#include <system_error>
#include <thread>

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace {

std::atomic<int> RunningLookups{0};

QList<THostAddress> LookUp(const QByteArray &Name)
{
    QList<THostAddress> Found;
    if (Name.isEmpty())
        return Found;
    addrinfo Hints{};
    // IPv4 and IPv6 alike: the transport prefers the first IPv4 address and
    // takes IPv6 for a name that has no IPv4 one.
    Hints.ai_family = AF_UNSPEC;
    Hints.ai_socktype = SOCK_STREAM;
    addrinfo *Result = nullptr;
    if (::getaddrinfo(Name.constData(), nullptr, &Hints, &Result) != 0)
        return Found;
    for (const addrinfo *Entry = Result; Entry; Entry = Entry->ai_next) {
        if (Entry->ai_family == AF_INET || Entry->ai_family == AF_INET6)
            Found.append(THostAddress::FromSockAddr(Entry->ai_addr));
    }
    ::freeaddrinfo(Result);
    return Found;
}

} // namespace

// Where a lookup thread leaves its answer. The thread shares it with the
// resolver and checks under the lock whether anyone still listens, so an answer
// that comes after the resolver is gone reaches nobody.
struct TSystemResolver::TMailbox
{
    std::mutex Mutex;
    TReceiver *Receiver = nullptr; // cleared by the resolver's destructor, under Mutex
};

// Lives on the resolver's thread and holds the callbacks of lookups that still count.
class TSystemResolver::TReceiver : public QObject
{
public:
    QHash<int, TResolver::TDone> Pending;
    int LastId = 0;

    void Deliver(int Id, const QList<THostAddress> &Addresses)
    {
        const auto Found = Pending.find(Id);
        if (Found == Pending.end())
            return;
        TDone Callback = std::move(Found.value());
        Pending.erase(Found);
        Callback(Addresses);
    }
};

TSystemResolver::TSystemResolver()
    : m_mailbox(std::make_shared<TMailbox>())
    , m_receiver(new TReceiver)
{
    m_mailbox->Receiver = m_receiver;
}

TSystemResolver::~TSystemResolver()
{
    {
        std::lock_guard<std::mutex> Lock(m_mailbox->Mutex);
        m_mailbox->Receiver = nullptr;
    }
    // Also drops any answer already posted to it.
    delete m_receiver;
}

int TSystemResolver::Start(const QString &Name, TDone Done)
{
    const int Id = ++m_receiver->LastId;
    m_receiver->Pending.insert(Id, std::move(Done));
    // The name as the system is to see it (international names in their
    // ASCII form); empty when it cannot be a host name at all.
    const QByteArray Ace = QUrl::toAce(Name);
    ++RunningLookups;
    try {
        std::thread([Mailbox = m_mailbox, Id, Ace] {
            const QList<THostAddress> Found = LookUp(Ace);
            {
                std::lock_guard<std::mutex> Lock(Mailbox->Mutex);
                if (TReceiver *Target = Mailbox->Receiver) {
                    QMetaObject::invokeMethod(
                        Target, [Target, Id, Found] { Target->Deliver(Id, Found); }, Qt::QueuedConnection);
                }
            }
            --RunningLookups;
        }).detach();
    } catch (const std::system_error &) {
        // No thread to be had: the lookup fails, answered from the event loop
        // as any other.
        --RunningLookups;
        TReceiver *Target = m_receiver;
        QMetaObject::invokeMethod(
            m_receiver, [Target, Id] { Target->Deliver(Id, {}); }, Qt::QueuedConnection);
    }
    return Id;
}

void TSystemResolver::Stop(int Id)
{
    m_receiver->Pending.remove(Id);
}

int TSystemResolver::Running()
{
    return RunningLookups.load();
}
