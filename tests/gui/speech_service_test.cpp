// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program beside a speech service: a stand-in for speech-dispatcher on a local socket of the
// test's own, speaking enough of its text protocol (SSIP) for the desktop's client library, either
// answering or never answering. Whatever the service does, the program makes no engine while
// nobody prays aloud, reads through one that answers, gives up on one that does not, and ends on
// Esc, on closing its window and on SIGTERM with the session saved.
#include "support/fixtures.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <mutex>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

const QString kDriver = QStringLiteral(VEXL_TEST_BINARY_DIR "/tests/rosary_driver");

// Far longer than any step takes; only a program that hangs runs into it.
constexpr int kHang = 30000;

class StandInSpeechService
{
public:
    explicit StandInSpeechService(bool answers) : m_answers(answers)
    {
        const QByteArray path = QFile::encodeName(m_folder.filePath(QStringLiteral("speechd.sock")));
        m_address = QStringLiteral("unix_socket:") + QFile::decodeName(path);
        m_listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
        const bool up = ::bind(m_listener, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0 &&
                        ::listen(m_listener, 8) == 0 && ::pipe2(m_wake, O_CLOEXEC) == 0;
        EXPECT_TRUE(up) << "the stand-in service cannot listen";
        if (up) m_thread = std::thread([this] { serve(); });
    }
    ~StandInSpeechService()
    {
        if (m_thread.joinable()) {
            [[maybe_unused]] const ssize_t written = ::write(m_wake[1], "x", 1);
            m_thread.join();
        }
        for (const Client &client : m_clients)
            ::close(client.fd);
        ::close(m_listener);
        ::close(m_wake[0]);
        ::close(m_wake[1]);
    }

    // The value of SPEECHD_ADDRESS that leads the client library here.
    QString address() const { return m_address; }
    int connections() const
    {
        const std::lock_guard lock(m_mutex);
        return m_connections;
    }
    // The texts the program gave to be read, in order.
    QStringList said() const
    {
        const std::lock_guard lock(m_mutex);
        return m_said;
    }

private:
    struct Client
    {
        int fd;
        QByteArray input;
        bool receivingText = false;
        QStringList textLines;
    };

    void serve()
    {
        for (;;) {
            std::vector<pollfd> fds = {{m_wake[0], POLLIN, 0}, {m_listener, POLLIN, 0}};
            for (const Client &client : m_clients)
                fds.push_back({client.fd, POLLIN, 0});
            if (::poll(fds.data(), fds.size(), -1) < 0) continue;
            if (fds[0].revents) return;
            if (fds[1].revents & POLLIN) {
                const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
                if (fd >= 0) {
                    m_clients.push_back({fd, {}, false, {}});
                    const std::lock_guard lock(m_mutex);
                    ++m_connections;
                }
            }
            for (size_t i = 2; i < fds.size(); ++i) {
                if (!fds[i].revents) continue;
                Client &client = m_clients[i - 2];
                char buffer[4096];
                const ssize_t got = ::read(client.fd, buffer, sizeof buffer);
                // A service that never answers reads and keeps silent; a closed connection stays
                // in the list, never readable again.
                if (got <= 0) {
                    ::shutdown(client.fd, SHUT_RDWR);
                    continue;
                }
                client.input.append(buffer, got);
                for (qsizetype end; (end = client.input.indexOf("\r\n")) >= 0;) {
                    const QByteArray line = client.input.left(end);
                    client.input.remove(0, end + 2);
                    if (m_answers) answer(client, line);
                }
            }
        }
    }

    void reply(const Client &client, const QByteArray &text)
    {
        [[maybe_unused]] const ssize_t written = ::write(client.fd, text.constData(), text.size());
    }

    void answer(Client &client, const QByteArray &line)
    {
        if (client.receivingText) {
            if (line != ".") {
                client.textLines << QString::fromUtf8(line.startsWith("..") ? line.mid(1) : line);
                return;
            }
            client.receivingText = false;
            const std::lock_guard lock(m_mutex);
            m_said << client.textLines.join(u'\n');
            client.textLines.clear();
            const QByteArray id = QByteArray::number(m_said.size());
            // Queued, begun and read to its end at once.
            reply(client, "225-" + id + "\r\n225 OK MESSAGE QUEUED\r\n");
            reply(client, "701-" + id + "\r\n701-1\r\n701 BEGIN\r\n");
            reply(client, "702-" + id + "\r\n702-1\r\n702 END\r\n");
            return;
        }
        const QByteArray command = line.toUpper();
        if (command == "SPEAK") {
            client.receivingText = true;
            reply(client, "230 OK RECEIVING DATA\r\n");
        } else if (command.startsWith("LIST OUTPUT_MODULES")) {
            reply(client, "250-espeak-ng\r\n250 OK MODULE LIST SENT\r\n");
        } else if (command.startsWith("LIST SYNTHESIS_VOICES")) {
            reply(client, "249-alto\ten\tnone\r\n249-bass\ten\tnone\r\n249 OK VOICE LIST SENT\r\n");
        } else if (command.startsWith("LIST VOICES")) {
            reply(client, "249-MALE1\r\n249 OK VOICE LIST SENT\r\n");
        } else if (command.startsWith("GET OUTPUT_MODULE")) {
            reply(client, "251-espeak-ng\r\n251 OK GET RETURNED\r\n");
        } else if (command.startsWith("GET ")) {
            reply(client, "251-0\r\n251 OK GET RETURNED\r\n");
        } else if (command.startsWith("QUIT")) {
            reply(client, "231 HAPPY HACKING\r\n");
        } else {
            reply(client, "200 OK\r\n");
        }
    }

    const bool m_answers;
    QTemporaryDir m_folder;
    QString m_address;
    int m_listener = -1;
    int m_wake[2] = {-1, -1};
    std::thread m_thread;
    std::vector<Client> m_clients;
    mutable std::mutex m_mutex;
    int m_connections = 0;
    QStringList m_said;
};

// The program under the test's hands, with the test's store, runtime folder and speech service.
class Program
{
public:
    Program(const QString &store, const QString &runtime, const QString &speechAddress)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("VEXL_REGISTRY"), store);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        env.insert(QStringLiteral("SPEECHD_ADDRESS"), speechAddress);
        // The voices the stand-in offers are English ones.
        env.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
        env.remove(QStringLiteral("LC_ALL"));
        m_process.setProcessEnvironment(env);
        m_process.start(kDriver, {});
    }
    ~Program()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    QProcess &process() { return m_process; }
    void send(const QByteArray &line) { m_process.write(line + '\n'); }
    // Waits for a line of output that starts with `start` and answers it.
    QString await(const QString &start)
    {
        QString found;
        [[maybe_unused]] const bool seen = QTest::qWaitFor(
            [&] {
                while (m_process.canReadLine()) {
                    const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
                    if (line.startsWith(start)) {
                        found = line;
                        return true;
                    }
                }
                return m_process.state() == QProcess::NotRunning;
            },
            kHang);
        return found;
    }
    // Asks the program for a state until it answers with a line containing `text`.
    bool answersWith(const QByteArray &question, const QString &text)
    {
        return QTest::qWaitFor(
                   [&] {
                       send(question);
                       const QString line = await(QString::fromLatin1(question));
                       return line.contains(text) || m_process.state() == QProcess::NotRunning;
                   },
                   kHang) &&
               m_process.state() != QProcess::NotRunning;
    }

private:
    QProcess m_process;
};

enum class Ending { Escape, CloseWindow, Terminate };

const char *nameOf(Ending ending)
{
    switch (ending) {
    case Ending::Escape:
        return "Esc";
    case Ending::CloseWindow:
        return "closing the window";
    case Ending::Terminate:
        return "SIGTERM";
    }
    return "";
}

// Every combination of a service that answers or not, Pray Aloud on or off, and the three ways to
// end: the program ends with the session saved, touches the service only when praying aloud, and
// reads the prayers through one that answers.
TEST(SpeechService, TheProgramEndsWhateverTheServiceDoes)
{
    for (const bool answers : {true, false}) {
        for (const bool aloud : {false, true}) {
            for (const Ending ending : {Ending::Escape, Ending::CloseWindow, Ending::Terminate}) {
                SCOPED_TRACE(testing::Message()
                             << (answers ? "answering" : "silent") << " service, Pray Aloud "
                             << (aloud ? "on" : "off") << ", ending by " << nameOf(ending));
                StandInSpeechService service(answers);
                vexl::testing::TempStore store;
                QTemporaryDir runtime;
                if (aloud) {
                    ASSERT_TRUE(vexl::testing::storeDefault(QStringLiteral("prayaloud"),
                                                            vexl::store::ValueType::Number,
                                                            vexl::testing::hex("ff ff ff ff")));
                }
                Program program(store.path(), runtime.path(), service.address());
                ASSERT_FALSE(program.await(QStringLiteral("listening")).isEmpty());
                // The greeting picture, then the Normal rosary and its second prayer.
                program.send("keys Escape");
                ASSERT_FALSE(program.await(QStringLiteral("shown")).isEmpty());
                program.send("keys F2 Return");
                if (aloud && answers) {
                    EXPECT_TRUE(QTest::qWaitFor([&] { return !service.said().isEmpty(); }, kHang))
                        << "nothing was read";
                }
                // The steps have been taken once the program answers after them.
                ASSERT_TRUE(program.answersWith("items", QStringLiteral("items")));
                if (!aloud) {
                    EXPECT_EQ(service.connections(), 0) << "a speech engine was made unasked";
                }

                switch (ending) {
                case Ending::Escape:
                    program.send("keys Escape");
                    break;
                case Ending::CloseWindow:
                    program.send("close");
                    break;
                case Ending::Terminate:
                    ASSERT_TRUE(QTest::qWaitFor(
                        [&] { return vexl::testing::handlesSignal(program.process().processId(), SIGTERM); },
                        kHang));
                    ::kill(static_cast<pid_t>(program.process().processId()), SIGTERM);
                    break;
                }
                ASSERT_TRUE(program.process().waitForFinished(kHang)) << "the program does not end";
                EXPECT_EQ(program.process().exitStatus(), QProcess::NormalExit);
                EXPECT_EQ(program.process().exitCode(), 0);
                EXPECT_TRUE(vexl::testing::storedDefault(QStringLiteral("lastbead")).has_value())
                    << "the session was not saved";
                const auto stored = vexl::testing::storedDefault(QStringLiteral("prayaloud"));
                ASSERT_TRUE(stored.has_value());
                EXPECT_EQ(stored->data, aloud ? vexl::testing::hex("ff ff ff ff") : QByteArray(4, '\0'));
            }
        }
    }
}

// A service that takes the connection and never answers: once the time limit has passed the speech
// items are greyed, their tooltip says the service did not answer, and a user who prays aloud is
// told in a note that leaves the window working.
TEST(SpeechService, AServiceThatNeverAnswersIsGivenUpOn)
{
    StandInSpeechService service(false);
    vexl::testing::TempStore store;
    QTemporaryDir runtime;
    ASSERT_TRUE(vexl::testing::storeDefault(QStringLiteral("prayaloud"), vexl::store::ValueType::Number,
                                            vexl::testing::hex("ff ff ff ff")));
    Program program(store.path(), runtime.path(), service.address());
    ASSERT_FALSE(program.await(QStringLiteral("listening")).isEmpty());
    program.send("keys Escape");
    ASSERT_FALSE(program.await(QStringLiteral("shown")).isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return service.connections() > 0; }, kHang));

    EXPECT_TRUE(program.answersWith("items", QStringLiteral("items 0 The speech service did not answer")));
    EXPECT_TRUE(program.answersWith("note", QStringLiteral("nothing can be read aloud")));
    // The window still takes its keys: a rosary is prayed without the voice, and Esc ends it.
    program.send("keys F2 Return Escape");
    ASSERT_TRUE(program.process().waitForFinished(kHang)) << "the program does not end";
    EXPECT_EQ(program.process().exitCode(), 0);
    EXPECT_TRUE(vexl::testing::storedDefault(QStringLiteral("lastbead")).has_value());
}

} // namespace
