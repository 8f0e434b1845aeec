#pragma once

#include "HostForms.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

// The name lookup the transport waits on. It is replaceable so that a lookup can
// be made to fail, succeed or never answer without touching any network.
class TResolver
{
public:
    // Called once, from the event loop, with every address found (none on failure).
    using TDone = std::function<void(const QList<THostAddress> &Addresses)>;

    virtual ~TResolver() = default;

    // Starts an asynchronous lookup of Name and returns its id. Done must not be
    // called before Start has returned.
    virtual int Start(const QString &Name, TDone Done) = 0;
    // Stops a lookup that has not answered yet; its Done is then never called.
    virtual void Stop(int Id) = 0;
};

// The system's resolver: each lookup runs getaddrinfo in a detached thread of
// its own. A stopped lookup is forgotten at once and its thread frees what it
// holds when the system call returns; no one ever waits for that, so the
// program can end while a lookup still hangs.
class TSystemResolver : public TResolver
{
public:
    TSystemResolver();
    ~TSystemResolver() override;
    TSystemResolver(const TSystemResolver &) = delete;
    TSystemResolver &operator=(const TSystemResolver &) = delete;

    int Start(const QString &Name, TDone Done) override;
    void Stop(int Id) override;

    // Lookups of every instance whose system call has not returned yet,
    // stopped ones included.
    static int Running();

private:
    struct TMailbox;
    class TReceiver;
    std::shared_ptr<TMailbox> m_mailbox;
    TReceiver *m_receiver;
};
