#pragma once

#include <QString>
#include <memory>

#include "platform/forms/image.h"
#include "platform/http/http_client.h"
#include "platform/web/html_document.h"
#include "platform/web/web_browser.h"

namespace mainwindow {

// The table's two web advert frames with the pictures they lie over (`Bird`, `imgAd2`), which show
// while a frame is hidden. The login answer gives the first frame its page; the second is never given
// an address and shows only if a page completes in it.
struct AdvertFrames {
  // Creates the controls on the table surface (in pixels) and hands the frames' events to the handlers.
  AdvertFrames(forms::Container& tableSurface, platform::HttpClient& http);
  AdvertFrames(const AdvertFrames&) = delete;
  AdvertFrames& operator=(const AdvertFrames&) = delete;

  forms::Image Bird;    // the picture under WebBrowser1
  forms::Image imgAd2;  // the picture under WebBrowser2
  forms::WebBrowser WebBrowser1;
  forms::WebBrowser WebBrowser2;

  // The page documents held so that their events reach the table.
  std::shared_ptr<forms::HtmlDocument> M_Dom_1;
  std::shared_ptr<forms::HtmlDocument> M_Dom_2;
  // Set by a navigation error of the frame; from then on its completed pages no longer place it.
  bool ad1Error = false;
  bool ad2Error = false;
};

// The login answer's share: navigates the first frame to welcomeText, when there is one, and shows
// it at once, before any page has come.
void ShowWelcomePage(AdvertFrames& ads, const QString& welcomeText);

void WebBrowser1_DownloadComplete(AdvertFrames& ads);
void WebBrowser2_DownloadComplete(AdvertFrames& ads);
void WebBrowser1_DocumentComplete(AdvertFrames& ads);
void WebBrowser2_DocumentComplete(AdvertFrames& ads);
void WebBrowser1_NavigateError(AdvertFrames& ads);
void WebBrowser2_NavigateError(AdvertFrames& ads);

}  // namespace mainwindow
