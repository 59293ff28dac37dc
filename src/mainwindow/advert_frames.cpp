/*
 * Connects the events of the two web frames to handlers that keep each frame in step with its
 * picture. A finished download stores the page's document and turns off its context menu, and a
 * completed page puts the frame over its picture and shows it. A navigation error hides the frame
 * and sets its flag, which later completions check. The handlers come in pairs, one for each
 * frame, over shared helpers.
 */
#include "mainwindow/advert_frames.h"

namespace mainwindow {
namespace {

// The second frame keeps the size it was designed with; no code changes it.
constexpr double kFrame2Width = 33;
constexpr double kFrame2Height = 41;
// The first frame sits this far inside its picture's top left corner, at either scale.
constexpr double kFrame1Inset = 2;

void TakeDocument(const forms::WebBrowser& frame, std::shared_ptr<forms::HtmlDocument>& held) {
  held = frame.Document();
  // The handler belongs to the document, not the frame, so it is set again after each download;
  // returning false suppresses the menu.
  if (held) held->oncontextmenu = [] { return false; };
}

void PlaceOver(forms::WebBrowser& frame, const forms::Image& picture, double inset, bool navigationFailed) {
  if (navigationFailed) return;
  frame.Top = picture.Top + inset;
  frame.Left = picture.Left + inset;
  frame.Visible = true;
  frame.ZOrder(0);
}

void HideAfterError(forms::WebBrowser& frame, bool& error) {
  frame.Visible = false;
  // Without the flag, a page completing after the error would make PlaceOver show the frame again.
  error = true;
}

}  // namespace

// The event handlers keep this object's address, so it must stay where it was built. The pictures
// are created before the frames because a later control lies over an earlier one.
AdvertFrames::AdvertFrames(forms::Container& tableSurface, platform::HttpClient& http)
    : Bird(tableSurface),
      imgAd2(tableSurface),
      WebBrowser1(tableSurface, http),
      WebBrowser2(tableSurface, http) {
  WebBrowser2.Width = kFrame2Width;
  WebBrowser2.Height = kFrame2Height;
  WebBrowser1.DownloadComplete = [this] { WebBrowser1_DownloadComplete(*this); };
  WebBrowser2.DownloadComplete = [this] { WebBrowser2_DownloadComplete(*this); };
  WebBrowser1.DocumentComplete = [this](const QString&) { WebBrowser1_DocumentComplete(*this); };
  WebBrowser2.DocumentComplete = [this](const QString&) { WebBrowser2_DocumentComplete(*this); };
  WebBrowser1.NavigateError = [this](const QString&) { WebBrowser1_NavigateError(*this); };
  WebBrowser2.NavigateError = [this](const QString&) { WebBrowser2_NavigateError(*this); };
}

void ShowWelcomePage(AdvertFrames& ads, const QString& welcomeText) {
  if (welcomeText.isEmpty()) return;
  ads.WebBrowser1.Navigate(welcomeText);
  ads.WebBrowser1.Visible = true;
}

void WebBrowser1_DownloadComplete(AdvertFrames& ads) {
  TakeDocument(ads.WebBrowser1, ads.M_Dom_1);
}
void WebBrowser2_DownloadComplete(AdvertFrames& ads) {
  TakeDocument(ads.WebBrowser2, ads.M_Dom_2);
}

void WebBrowser1_DocumentComplete(AdvertFrames& ads) {
  PlaceOver(ads.WebBrowser1, ads.Bird, kFrame1Inset, ads.ad1Error);
}
void WebBrowser2_DocumentComplete(AdvertFrames& ads) {
  PlaceOver(ads.WebBrowser2, ads.imgAd2, 0, ads.ad2Error);
}

void WebBrowser1_NavigateError(AdvertFrames& ads) {
  HideAfterError(ads.WebBrowser1, ads.ad1Error);
}
void WebBrowser2_NavigateError(AdvertFrames& ads) {
  HideAfterError(ads.WebBrowser2, ads.ad2Error);
}

}  // namespace mainwindow
