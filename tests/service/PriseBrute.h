#pragma once
// Plain loopback sockets for the clients a browser or the program would
// never be: slow ones, idle ones, ones that leave half-way. Any address of
// 127.0.0.0/8 reaches the server from its own source address.

#include <string>

namespace ostralune {

// A connected socket to the server's port from `source`, or -1.
int Connecter(int port, const char* source = "127.0.0.1");

// Writes raw bytes on one connection from `source` and reads what comes
// back until the server closes it (10 s at most); one that leaves closes
// the connection a moment after its last byte, without reading.
std::string EchangeBrut(int port, const std::string& octets, bool partir = false, const char* source = "127.0.0.1");

// What the server sends until it closes the connection, or nothing if it
// has not closed it within `secondes`; `ferme` says whether it did.
std::string LireJusquALaFermeture(int prise, int secondes, bool& ferme);

}  // namespace ostralune
