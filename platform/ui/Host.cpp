#include "platform/ui/Host.h"

#include <chrono>
#include <ctime>

#include "platform/files/Paths.h"
#include "platform/ui/Form.h"

namespace ui {

int MessageRequest::defaultButton() const {
  int n = ((style >> 8) & 3) + 1;
  return n > 3 ? 1 : n;
}

Host::Host() : screen_(*this), printer_(*this) {}

Host::~Host() = default;

MsgBoxResult Host::MsgBox(std::string_view prompt, int style, std::string_view title) {
  screen_.NoteModalRequest();
  return AskMessage(MessageRequest{std::string(prompt), style, std::string(title)});
}

void Host::ShowPrintNotice(const MessageRequest& request) {
  screen_.NoteModalRequest();
  AskPrintNotice(request);
}

std::string Host::InputBox(std::string_view prompt, std::string_view title,
                           std::string_view defaultText, std::optional<int32_t> xPos,
                           std::optional<int32_t> yPos) {
  screen_.NoteModalRequest();
  return AskInput(InputRequest{std::string(prompt), std::string(title), std::string(defaultText),
                               xPos, yPos});
}

std::string Host::InputName(std::string_view prompt, std::string_view title, std::string_view defaultText) {
  std::string offered(defaultText);
  for (;;) {
    std::string answer = InputBox(prompt, title, offered);
    if (files::StorableName(answer)) return answer;
    RefuseUnstorableName(answer);
    offered = answer;
  }
}

void Host::TellCharacterNotAvailable() {
  // The program's texts and the files it writes are single-byte Western
  // European text.
  MsgBox("This character cannot be used: the program's texts and files hold only the characters of the Western "
         "European character set.",
         vbExclamation, "Character not available");
}

FileDialogResult Host::ShowOpen(const FileDialogRequest& request) {
  return AskStorableName([&] { return AskFile(FileDialogKind::Open, request); });
}

FileDialogResult Host::ShowSave(const FileDialogRequest& request) {
  return AskStorableName([&] { return AskFile(FileDialogKind::Save, request); });
}

FileDialogResult Host::ChooseFolder(const FolderRequest& request) {
  return AskStorableName([&] { return AskFolder(request); });
}

FileDialogResult Host::AskStorableName(const std::function<FileDialogResult()>& ask) {
  // The programs write the names they are given into their own files, whose
  // texts have no escape for a double quote and hold single-byte text only:
  // such a name is refused here, for every dialog at once, and the person
  // chooses again.
  for (;;) {
    screen_.NoteModalRequest();
    FileDialogResult result = ask();
    if (result.cancelled || (!result.unstorable && files::StorableName(result.fileName))) return result;
    RefuseUnstorableName(result.fileName);
  }
}

void Host::RefuseUnstorableName(const std::string& name) {
  MsgBox(files::UnstorableNameMessage(name) + "  Please choose another name.", vbExclamation, "File Name");
}

void Host::RunModal(Form& form) {
  screen_.NoteModalRequest();
  WaitWhileShown(form);
}

void Host::Run() {
  if (screen_.AnyFormLoaded()) WaitUntilNoForm();
  // The platform released its form objects when the last form had gone:
  // each form that had been loaded ran its Terminate event then.
  std::vector<Form*> forms = screen_.forms();
  for (Form* form : forms) form->Terminate();
}

void Host::End() { throw ProgramEnded{}; }

namespace {

std::tm LocalNow(double* fraction) {
  auto now = std::chrono::system_clock::now();
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  if (fraction) {
    auto since = now.time_since_epoch();
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(since).count() % 1000;
    *fraction = static_cast<double>(ms) / 1000.0;
  }
  return local;
}

}  // namespace

DateTime Host::Now() {
  std::tm t = LocalNow(nullptr);
  return DateTime{static_cast<int16_t>(t.tm_year + 1900), static_cast<int16_t>(t.tm_mon + 1),
                  static_cast<int16_t>(t.tm_mday),        static_cast<int16_t>(t.tm_hour),
                  static_cast<int16_t>(t.tm_min),         static_cast<int16_t>(t.tm_sec)};
}

float Host::Timer() {
  double fraction = 0;
  std::tm t = LocalNow(&fraction);
  return static_cast<float>(t.tm_hour * 3600 + t.tm_min * 60 + t.tm_sec + fraction);
}

process::StartResult Host::StartProgram(const std::string& folder, const std::string& name) {
  return process::StartProgram(folder, name);
}

}  // namespace ui
