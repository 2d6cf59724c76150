#pragma once

#include <QDialog>
#include <memory>

class QLabel;
class QPushButton;

namespace lexorama::app {

class GifPlayer;
class IdleTimer;

/// "О программе...": the product name, the version of this build, the credit and the year beside
/// a small animation that moves only while the application is idle and starts from its first
/// frame each time the box opens.
class AboutDialog : public QDialog {
    Q_OBJECT

public:
    explicit AboutDialog(QWidget *parent = nullptr);
    ~AboutDialog() override;

    /// The frame of the animation shown now, from 0; -1 while the box is closed.
    int frameNumber() const;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QWidget *buildTexts();
    void FormShow();
    void FormClose();
    void Image1Paint();
    void IdleTimer1Timer();

    QLabel *Image1 = nullptr;
    QLabel *ProductName = nullptr;
    QLabel *Version = nullptr;
    QLabel *CreditLabel = nullptr;
    QLabel *Year = nullptr;
    QPushButton *OkButton = nullptr;
    IdleTimer *IdleTimer1 = nullptr;
    std::unique_ptr<GifPlayer> gifPlayer_;
};

} // namespace lexorama::app
