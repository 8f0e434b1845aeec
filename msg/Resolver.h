#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>

#include <functional>

// The name lookup the transport waits on. It is replaceable so that a lookup can
// be made to fail, succeed or never answer without touching any network.
class TResolver
{
public:
    // Called once, from the event loop, with every address found (none on failure).
    using TDone = std::function<void(const QList<QHostAddress> &Addresses)>;

    virtual ~TResolver() = default;

    // Starts an asynchronous lookup of Name and returns its id. Done must not be
    // called before Start has returned.
    virtual int Start(const QString &Name, TDone Done) = 0;
    // Stops a lookup that has not answered yet; its Done is then never called.
    virtual void Stop(int Id) = 0;
};

// The system's resolver, through QHostInfo's asynchronous lookup.
class THostInfoResolver : public TResolver
{
public:
    THostInfoResolver();
    ~THostInfoResolver() override;

    int Start(const QString &Name, TDone Done) override;
    void Stop(int Id) override;

private:
    class TReceiver;
    TReceiver *m_receiver;
};
