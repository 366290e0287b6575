#pragma once

#include "core/radio/image/linkimage.h"
#include "core/radio/link/linkoutcome.h"
#include "core/radio/link/linkstate.h"
#include "core/radio/link/replyclassifier.h"
#include "core/radio/ports/transferkind.h"
#include "core/support/promptservice.h"

#include <QObject>

class LinkTransport;
struct LinkSession;

// The link protocol: one request outstanding at a time, each answered by the
// radio or by the reply timer. The engine keeps the radio's memory image, the
// transfer variables and the last identification for the whole run; bytes,
// ticks and port failures come in from its transport.
//
// A read or write command drives it like this:
//   1. BeginTransfer(kind) - transfer variables set, port opened; false (the
//      refusal already shown) ends the command.
//   2. The command's question; declined: AbandonTransfer().
//   3. MemoryImage::PrepareImage(image()), and for a write MemoryImage::Pack.
//   4. The progress window opens (bar 0, "0%") and calls StartLink(). From then
//      on received bytes and timer ticks drive the transfer until EndTransfer,
//      which emits closeProgressWindow first and transferEnded last.
//   5. On readCompleted the image is applied (ReadCompletion::ApplyReadImage).
// TransferWorkflow runs these steps with the backups and the verification
// around them, for the window and the command line alike.
class LinkEngine : public QObject
{
    Q_OBJECT

public:
    LinkEngine(LinkSession &link, LinkTransport &transport, PromptService &prompts,
               QObject *parent = nullptr);
    ~LinkEngine() override;

    bool BeginTransfer(TransferKind kind);
    // The command's question was declined: the port is closed, the link idle.
    void AbandonTransfer();
    // Sends the programming request; the block prompt's OK and the connection
    // prompt's Retry call it again.
    void StartLink();
    // Always leaves the link idle with the port closed.
    void EndTransfer(bool success);
    bool IdentificationCheck();
    // The progress window's Cancel: asks whether to stop and, on Yes, ends the
    // transfer without applying anything and tells what the stop means.
    void requestStop();
    // The same without the question (a signal, a group stopped as a whole).
    void stopNow();

    bool isActive() const;
    LinkImage &image() { return m_image; }
    const LinkImage &image() const { return m_image; }
    const LinkState &state() const { return m_state; }
    const RadioIdentification &lastIdentification() const { return m_identification; }

    void onReceived(const QByteArray &bytes);
    void onReplyTimeout();
    // The port broke down under the transfer and has been closed.
    void onPortFailure(const QString &reason);

    // English only; says how many channels written use a tone.
    static QString ctcssDcsWarningText(int tonedChannels);

    // For a write that is read back to be verified: a successful transfer ends
    // without its completion message (the verification says how it went), and
    // a read-back read applies nothing (no readCompleted).
    void setQuietCompletion(bool quiet) { m_quietCompletion = quiet; }
    void setReadBack(bool readBack) { m_readBack = readBack; }
    // The last transfer was ended by the user (requestStop answered Yes).
    bool wasStopped() const { return m_outcome.kind == LinkOutcome::Kind::Stopped; }
    // How the last transfer ended.
    const LinkOutcome &outcome() const { return m_outcome; }

Q_SIGNALS:
    // Report progress decided to show `percentage` (last percentage already set).
    void progressReported(int percentage);
    // The block prompt restarted the transfer: bar 0, "0%".
    void progressReset();
    // The first step of ending a transfer.
    void closeProgressWindow();
    // A read completed: apply the image before the completion message is shown.
    void readCompleted();
    // The last step of ending a transfer that was running.
    void transferEnded(TransferKind kind, bool success);

private:
    LinkStep step() const;
    void setStep(LinkStep step);
    void send(const QByteArray &frame, int replyLength);
    PromptAnswer ask(const Prompt &prompt);

    // The reply timer's tick, or a port failure with `reason` for the prompt.
    void noAnswer(const QString &reason);
    void advance();
    void requestBlock();
    void writeBlock();
    // "END", after a complete transfer (Ending) or a failed identification (Refused).
    void sendEndRequest(LinkStep step);
    void reportProgress();
    void connectionPrompt(const QString &reason = {});
    void blockPrompt(const QString &reason = {});
    void ctcssDcsWarning();
    // Sends the request the link is waiting on once more.
    void resendCurrentRequest();
    // Notes how the transfer running is ending (the first note of a transfer holds).
    void noteOutcome(LinkOutcome::Kind kind, const QString &reason = {});

    LinkSession &m_link;
    LinkTransport &m_transport;
    PromptService &m_prompts;
    LinkImage m_image;
    LinkState m_state;
    RadioIdentification m_identification;
    int m_openPrompts = 0;
    bool m_quietCompletion = false;
    bool m_readBack = false;
    LinkOutcome m_outcome;
    // Set when a reply or a timeout was dropped because a prompt was open.
    bool m_missedWhilePrompting = false;
    // The firmware version of a radio whose release the user chose to start:
    // started once the transfer has ended, never during it.
    QString m_pendingRelease;
};
