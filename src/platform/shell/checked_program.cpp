#include "platform/shell/checked_program.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <vector>

#include "platform/trusted_file.h"

namespace platform {
namespace {

// In the forked child of a threaded process: only calls that are safe there. The child leaves a
// grandchild that the system adopts, so the program is no child of ours to reap; the grandchild
// runs the program through its descriptor, or writes why it could not to report.
[[noreturn]] void RunDetached(int program, char* const argv[], int report) {
  ::setsid();
  const pid_t grandchild = ::fork();
  if (grandchild != 0) ::_exit(grandchild < 0 ? 1 : 0);
  // The program starts as from a fresh shell: no signal blocked, a broken pipe ends it.
  sigset_t none;
  ::sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  ::sigaction(SIGPIPE, &standard, nullptr);
  ::fexecve(program, argv, environ);
  // A script's interpreter opens the script by its descriptor's name, which a descriptor closed at
  // the start cannot give: the system then refuses with ENOENT, and the script gets it kept open.
  if (errno == ENOENT && ::fcntl(program, F_SETFD, 0) == 0) ::fexecve(program, argv, environ);
  const int error = errno;
  [[maybe_unused]] const ssize_t written = ::write(report, &error, sizeof error);
  ::_exit(127);
}

}  // namespace

std::optional<CheckedProgram> CheckedProgram::Open(const QString& path) {
  if (!QDir::isAbsolutePath(path)) return std::nullopt;
  // O_PATH: a program its user may run but not read still opens.
  UniqueFd file(::open(QFile::encodeName(path).constData(), O_PATH | O_CLOEXEC));
  if (file.get() < 0 || !IsTrustedFile(file.get())) return std::nullopt;
  return CheckedProgram(std::move(file), path);
}

bool CheckedProgram::StartDetached(const QStringList& arguments) const {
  // Everything the children need is made before the fork.
  std::vector<QByteArray> words{QFile::encodeName(path_)};
  for (const QString& argument : arguments) words.push_back(argument.toLocal8Bit());
  std::vector<char*> argv;
  for (QByteArray& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return false;
  const UniqueFd readEnd(ends[0]);
  UniqueFd writeEnd(ends[1]);
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) RunDetached(file_.get(), argv.data(), writeEnd.get());
  writeEnd = UniqueFd();

  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // The write end closes with the exec: nothing read means the program runs.
  int error = 0;
  ssize_t got = 0;
  do {
    got = ::read(readEnd.get(), &error, sizeof error);
  } while (got < 0 && errno == EINTR);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 && got == 0;
}

}  // namespace platform
