#pragma once

#include "core/i18n/language.h"
#include "core/radio/ports/transferkind.h"

#include <QDialog>

class LinkEngine;
class QLabel;
class QProgressBar;
class QPushButton;
struct LinkSession;

// The window of a running read or write: which transfer runs and how far it
// has got. Loading it starts the link; the end of the transfer closes it. Esc
// and the title bar's close button leave it open (the main window stays
// blocked); its Cancel button offers to stop the transfer.
class ProgressWindow : public QDialog
{
    Q_OBJECT

public:
    ProgressWindow(const LinkSession &workspace, LinkEngine &engine, TransferKind kind,
                   QWidget *parent = nullptr);

    // Captions, bar at 0 and "0%", then the link's first request.
    void load();
    // True once the transfer has asked the window to close.
    bool closeRequested() const { return m_closeRequested; }

    void SetProgressValue(int percentage);
    // A title other than the transfer's own ("Verifying...").
    void setCaption(const QString &caption) { m_caption = caption; }

    QProgressBar *bar() const { return m_bar; }
    QLabel *percentageLabel() const { return m_percentLabel; }
    QLabel *captionLabel() const { return m_captionLabel; }
    QPushButton *cancelButton() const { return m_cancel; }
    LinkEngine &engine() const { return m_engine; }

    static QString captionFor(TransferKind kind, Language language);

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void showPercentage(int percentage);
    void placeLabels();

    const LinkSession &m_link;
    QString m_caption;
    LinkEngine &m_engine;
    TransferKind m_kind;
    QProgressBar *m_bar = nullptr;
    QLabel *m_captionLabel = nullptr;
    QLabel *m_percentLabel = nullptr;
    QPushButton *m_cancel = nullptr;
    bool m_closeRequested = false;
};
