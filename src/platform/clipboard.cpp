#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>
#include <utility>

namespace platform {
namespace {

std::function<void(const std::string&)>& StandIn() {
  static auto* standIn = new std::function<void(const std::string&)>;  // lives for the process
  return *standIn;
}

}  // namespace

void CopyToClipboard(const std::string& text) {
  if (StandIn()) return StandIn()(text);
  if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(QString::fromStdString(text));
}

void SetClipboardStandIn(std::function<void(const std::string& text)> standIn) { StandIn() = std::move(standIn); }

}  // namespace platform
