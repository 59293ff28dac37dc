#include "platform/web/web_browser.h"

#include <QContextMenuEvent>
#include <QUrl>

#include "platform/forms/container.h"
#include "platform/web/page_document.h"
#include "platform/web/page_source.h"

namespace forms {
namespace {

// The most a page may bring, and the longest its transfer may take; past either it fails as a
// navigation error.
constexpr qint64 kMostPageBytes = 256 * 1024;
constexpr int kMostPageMs = 30000;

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

// The control's own widget: it holds the view, made when first needed, over the whole of itself.
// Its events may come while the control is still being made, before shown is set.
class WebBrowser::Frame final : public QWidget {
 public:
  using QWidget::QWidget;

  std::function<void()> shown;
  PageView* view = nullptr;

 protected:
  void showEvent(QShowEvent*) override {
    if (shown) shown();
  }
  void resizeEvent(QResizeEvent*) override {
    if (view) view->setGeometry(rect());
  }
};

WebBrowser::WebBrowser(Container& parent, platform::HttpClient& http)
    : Control(&parent, new Frame(parent.Surface()), Input::PassedOn), http_(http) {
  frame().shown = [this] { view(); };
  if (widget()->isVisible()) view();
}

WebBrowser::~WebBrowser() {
  frame().shown = nullptr;
  http_.Cancel(request_);
  if (!frame().view) return;
  frame().view->contextMenuWanted = nullptr;
  page_->Close();  // the view and its document go later, perhaps after the HTTP client
}

WebBrowser::Frame& WebBrowser::frame() const {
  return *static_cast<Frame*>(widget());
}

QTextEdit* WebBrowser::view() {
  if (frame().view) return frame().view;
  auto* view = new PageView(widget());
  page_ = new platform::PageDocument(http_, view);
  view->setDocument(page_);
  view->contextMenuWanted = [this] { return ContextMenuWanted(); };
  view->setGeometry(widget()->rect());
  view->show();
  ListenTo(view->viewport());
  frame().view = view;
  return view;
}

void WebBrowser::Navigate(const QString& url) {
  view();
  http_.Cancel(request_);
  const int navigation = ++navigation_;
  request_ = http_.Get(url, http_.DefaultLimits().UpToBytes(kMostPageBytes).UpToMs(kMostPageMs),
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
