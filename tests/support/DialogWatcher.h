#pragma once
// Answers the program's modal dialogs in tests: Answer runs for every dialog window as soon as
// it is shown, from inside its own modal loop; a context menu is closed unanswered. Install it
// with qApp->installEventFilter.

#include <QDialog>
#include <QEvent>
#include <QMenu>
#include <QPointer>
#include <QTimer>

class TDialogWatcher : public QObject {
  protected:
    virtual void Answer(QDialog* dialog) = 0;

    bool eventFilter(QObject* watched, QEvent* event) override {
        // A context menu waits in a loop of its own as a dialog does: it is let go unanswered.
        if (event->type() == QEvent::Show)
            if (auto* menu = qobject_cast<QMenu*>(watched)) {
                QPointer<QMenu> guard(menu);
                QTimer::singleShot(0, this, [guard] {
                    if (guard && guard->isVisible()) guard->close();
                });
                return false;
            }
        if (event->type() == QEvent::Show) {
            if (auto* d = qobject_cast<QDialog*>(watched); d && d->isWindow()) {
                QPointer<QDialog> guard(d);
                QTimer::singleShot(0, this, [this, guard] {
                    if (guard && guard->isVisible()) Answer(guard);
                });
            }
        }
        return false;
    }
};
