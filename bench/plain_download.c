// The anchor of what downloading costs: a plain C program that loads libcurl at run time, as the
// table's HTTP module brings it in (the library the module links, TOLVEK_LIBCURL), makes one GET of
// the address it is given with libcurl's defaults, and prints its peak resident memory in kB before
// the load and after the GET, on one line:
//   <before> <after>
// Exits 1 when libcurl cannot be loaded or the GET fails, 2 on a wrong command line.

#include <curl/curl.h>
#include <dlfcn.h>
#include <stdio.h>
#include <string.h>

static long PeakKiB(void) {
  FILE* status = fopen("/proc/self/status", "r");
  if (status == NULL) return -1;
  char line[256];
  long kib = -1;
  while (fgets(line, sizeof line, status) != NULL) {
    if (strncmp(line, "VmHWM:", 6) == 0) sscanf(line + 6, "%ld", &kib);
  }
  fclose(status);
  return kib;
}

static size_t Discard(char* data, size_t size, size_t count, void* user) {
  (void)data;
  (void)user;
  return size * count;
}

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: plain_download URL\n");
    return 2;
  }
  const long before = PeakKiB();
  void* library = dlopen(TOLVEK_LIBCURL, RTLD_NOW | RTLD_LOCAL);
  if (library == NULL) {
    fprintf(stderr, "plain_download: %s\n", dlerror());
    return 1;
  }
  CURLcode (*globalInit)(long) = (CURLcode(*)(long))dlsym(library, "curl_global_init");
  CURL* (*easyInit)(void) = (CURL * (*)(void)) dlsym(library, "curl_easy_init");
  CURLcode (*setOption)(CURL*, CURLoption, ...) =
      (CURLcode(*)(CURL*, CURLoption, ...))dlsym(library, "curl_easy_setopt");
  CURLcode (*perform)(CURL*) = (CURLcode(*)(CURL*))dlsym(library, "curl_easy_perform");
  if (globalInit == NULL || easyInit == NULL || setOption == NULL || perform == NULL) return 1;
  CURL* easy = NULL;
  if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK || (easy = easyInit()) == NULL) return 1;
  if (setOption(easy, CURLOPT_URL, argv[1]) != CURLE_OK ||
      setOption(easy, CURLOPT_WRITEFUNCTION, Discard) != CURLE_OK ||
      setOption(easy, CURLOPT_FAILONERROR, 1L) != CURLE_OK || perform(easy) != CURLE_OK) {
    fprintf(stderr, "plain_download: the GET of %s failed\n", argv[1]);
    return 1;
  }
  printf("%ld %ld\n", before, PeakKiB());
  return 0;
}
