#pragma once

#include "HostForms.h"
#include "Resolver.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

// A resolver that answers as a test tells it, after DelayMs on the event loop,
// or never. The addresses it answers with are written out ("127.0.0.1", "::1").
class TFakeResolver : public TResolver
{
public:
    enum TMode { Fail, Succeed, Hang };

    explicit TFakeResolver(TMode Mode, const QStringList &Addresses = {}, int DelayMs = 0)
        : m_mode(Mode)
        , m_delayMs(DelayMs)
    {
        for (const QString &Address : Addresses) {
            const THostAddress Literal = HostForms::Literal(Address);
            if (Literal.IsNull())
                qFatal("TFakeResolver: \"%s\" is not an address", qPrintable(Address));
            m_addresses.append(Literal);
        }
    }

    int Start(const QString &Name, TDone Done) override
    {
        Names.append(Name);
        const int Id = ++m_lastId;
        if (m_mode == Hang)
            return Id;
        auto *Timer = new QTimer(&m_context);
        Timer->setSingleShot(true);
        QObject::connect(Timer, &QTimer::timeout, Timer, [this, Timer, Id, Done] {
            Timer->deleteLater();
            if (m_stopped.contains(Id))
                return;
            Done(m_mode == Succeed ? m_addresses : QList<THostAddress>());
        });
        Timer->start(m_delayMs);
        return Id;
    }

    void Stop(int Id) override
    {
        m_stopped.append(Id);
        ++Stops;
    }

    QStringList Names;
    int Stops = 0;

private:
    TMode m_mode;
    QList<THostAddress> m_addresses;
    int m_delayMs;
    int m_lastId = 0;
    QList<int> m_stopped;
    QObject m_context; // owns the pending answers, so none outlives the resolver
};
