#pragma once

#include <QDialog>

class QComboBox;
class Session;

// The language dialog: the choice is recorded in the settings ini and takes
// effect when the main window is next active.
class LanguageDialog : public QDialog
{
    Q_OBJECT

public:
    explicit LanguageDialog(Session &workspace, QWidget *parent = nullptr);

    QComboBox *list() const { return m_list; }
    void accept() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Session &m_session;
    QComboBox *m_list = nullptr;
};
