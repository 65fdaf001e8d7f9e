#pragma once

#include <QApplication>

namespace rosary {

// The program's QApplication: an error that an event handler lets through is shown in a message
// box titled with the program's title, and the program ends, as the original did.
class RosaryApplication : public QApplication
{
public:
    RosaryApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
    // Ends the program at once: the main loop stops without running what is still queued.
    void endProgram();
};

// Shows a raised error to the user and ends the program.
[[noreturn]] void reportFatalError(const QString &title, qint32 number, const QString &description);

} // namespace rosary
