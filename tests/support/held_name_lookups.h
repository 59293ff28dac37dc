#pragma once

// A stand-in for the system's name lookup in a test program that links held_name_lookups.cpp and
// exports its getaddrinfo (-Wl,--export-dynamic-symbol=getaddrinfo), so that the libraries it loads
// call it too: a name under kHeldDomain is held until the test lets it go (at most kMostHeldSeconds)
// and then not found, as a lookup whose name servers never answer; every other name goes to the
// system's lookup.
namespace held_name_lookups {

inline constexpr char kHeldDomain[] = ".slow.test";
inline constexpr int kMostHeldSeconds = 20;

// The lookups of held names running now.
int Running();
// Ends every held lookup running now, as not found; lookups that start later are held again.
void LetGo();

}  // namespace held_name_lookups
