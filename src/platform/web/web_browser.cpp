#include "platform/web/web_browser.h"

#include <QContextMenuEvent>
#include <QUrl>

#include "platform/forms/container.h"
#include "platform/web/page_document.h"
#include "platform/web/page_source.h"

namespace forms {
namespace {

// The most a page may bring; a larger one fails as a navigation error.
constexpr qint64 kMostPageBytes = 256 * 1024;

}  // namespace

// The read-only view; it asks the page before it opens its context menu.
class WebBrowser::PageView final : public QTextEdit {
 public:
  explicit PageView(QWidget* parent) : QTextEdit(parent) {
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse);  // links are shown, never followed
    setFrameShape(QFrame::NoFrame);
  }

  std::function<bool()> contextMenuWanted;

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override {
    const auto wanted = contextMenuWanted;  // a copy: the page's handler may unload the frame
    if (wanted && !wanted()) {
      event->accept();
      return;
    }
    QTextEdit::contextMenuEvent(event);
  }
};

WebBrowser::WebBrowser(Container& parent, platform::HttpClient& http)
    : Control(&parent, new PageView(parent.Surface()), Input::PassedOn), http_(http) {
  auto* pageView = static_cast<PageView*>(view());
  page_ = new platform::PageDocument(http, pageView);
  pageView->setDocument(page_);
  pageView->contextMenuWanted = [this] { return ContextMenuWanted(); };
  ListenTo(pageView->viewport());
}

WebBrowser::~WebBrowser() {
  static_cast<PageView*>(view())->contextMenuWanted = nullptr;
  http_.Cancel(request_);
  page_->Close();  // the view and its document go later, perhaps after the HTTP client
}

void WebBrowser::Navigate(const QString& url) {
  http_.Cancel(request_);
  const int navigation = ++navigation_;
  request_ = http_.Get(url, http_.DefaultLimits().UpToBytes(kMostPageBytes),
                       [this, url](const platform::HttpResponse& response) { Arrived(url, response); });
  if (request_ != 0) return;
  QMetaObject::invokeMethod(
      &queue_,
      [this, navigation, url] {
        if (navigation == navigation_) Failed(url);
      },
      Qt::QueuedConnection);
}

void WebBrowser::Arrived(const QString& url, const platform::HttpResponse& response) {
  request_ = 0;
  if (!response.ok) {
    Failed(url);
    return;
  }
  page_->Show(QUrl(url), platform::PageHtml(response.body));
  document_ = std::make_shared<HtmlDocument>();
  // Copies, and a check between them: a handler may unload the frame.
  const auto downloadComplete = DownloadComplete;
  const auto documentComplete = DocumentComplete;
  const std::weak_ptr<int> alive = life_;
  if (downloadComplete) downloadComplete();
  if (documentComplete && !alive.expired()) documentComplete(url);
}

void WebBrowser::Failed(const QString& url) {
  page_->Show(QUrl(), QString());
  document_ = nullptr;
  const auto navigateError = NavigateError;
  if (navigateError) navigateError(url);
}

bool WebBrowser::ContextMenuWanted() const {
  const std::shared_ptr<HtmlDocument> document = document_;
  return !document || !document->oncontextmenu || document->oncontextmenu();
}

}  // namespace forms
