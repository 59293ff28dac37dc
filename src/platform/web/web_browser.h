#pragma once

#include <QObject>
#include <QString>
#include <QTextEdit>
#include <functional>
#include <memory>

#include "platform/forms/control.h"
#include "platform/http/http_client.h"
#include "platform/web/html_document.h"

namespace platform {
class PageDocument;
}

namespace forms {

class Container;

// A web frame. It fetches the page at an http or https address through the HTTP client and shows it
// as HTML that runs nothing: no scripts, no embedded objects or frames, no links to follow; its
// pictures come through the same client or not at all. Any other address fails as a navigation
// error, as does a page too large. What it shows is bounded, so no page can hold up the program it
// is in. The outcome of a navigation comes as events, always after Navigate has returned.
class WebBrowser : public Control {
 public:
  WebBrowser(Container& parent, platform::HttpClient& http);
  ~WebBrowser() override;

  // Loads url in place of the page shown; a navigation still under way is dropped.
  void Navigate(const QString& url);
  // The page shown; null before the first page has come and after a failed navigation.
  std::shared_ptr<HtmlDocument> Document() const { return document_; }

  // The page has been downloaded, before it counts as complete.
  std::function<void()> DownloadComplete;
  std::function<void(const QString& URL)> DocumentComplete;
  // The address was refused, or the server failed or did not answer in time.
  std::function<void(const QString& URL)> NavigateError;

  // The view of the page, made when the frame is first shown or navigated: a frame that shows no
  // page costs no text view.
  QTextEdit* view();

 private:
  class Frame;
  class PageView;

  Frame& frame() const;
  void Arrived(const QString& url, const platform::HttpResponse& response);
  void Failed(const QString& url);
  bool ContextMenuWanted() const;

  platform::HttpClient& http_;
  platform::PageDocument* page_ = nullptr;  // owned by the view
  std::shared_ptr<HtmlDocument> document_;
  platform::HttpClient::RequestId request_ = 0;
  int navigation_ = 0;  // counts navigations, so a refusal still queued for an older one is dropped
  QObject queue_;       // the context of queued events: they die with the control
  std::shared_ptr<int> life_ = std::make_shared<int>();  // expires with the control
};

}  // namespace forms
