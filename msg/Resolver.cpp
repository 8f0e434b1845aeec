#include "Resolver.h"

#include <QHash>
#include <QHostInfo>
#include <QObject>

// Owns the pending callbacks, so that a lookup that is stopped, or that answers
// after the resolver is gone, reaches nobody.
class THostInfoResolver::TReceiver : public QObject
{
public:
    QHash<int, TResolver::TDone> Pending;
};

THostInfoResolver::THostInfoResolver()
    : m_receiver(new TReceiver)
{
}

THostInfoResolver::~THostInfoResolver()
{
    for (auto It = m_receiver->Pending.cbegin(); It != m_receiver->Pending.cend(); ++It)
        QHostInfo::abortHostLookup(It.key());
    delete m_receiver;
}

int THostInfoResolver::Start(const QString &Name, TDone Done)
{
    TReceiver *Receiver = m_receiver;
    const int Id = QHostInfo::lookupHost(Name, Receiver, [Receiver](const QHostInfo &Info) {
        const auto Found = Receiver->Pending.find(Info.lookupId());
        if (Found == Receiver->Pending.end())
            return;
        TDone Callback = std::move(Found.value());
        Receiver->Pending.erase(Found);
        Callback(Info.error() == QHostInfo::NoError ? Info.addresses() : QList<QHostAddress>());
    });
    m_receiver->Pending.insert(Id, std::move(Done));
    return Id;
}

void THostInfoResolver::Stop(int Id)
{
    if (m_receiver->Pending.remove(Id))
        QHostInfo::abortHostLookup(Id);
}
