#pragma once

#include <QString>

// The address the player sends the visitor to when the message has ended.
// Only web pages: an http or https address, or an address relative to the
// page (a path, a query, a fragment, or "//host/path"). Any other scheme
// ("javascript:", "data:", "vbscript:", "file:", ...) would run something in
// the visitor's browser or open something that is no web page.
//
// The scheme is read as browsers read an address: tabs and line breaks are
// dropped wherever they are, and control characters and blanks at either
// end, so " Java\tScript:" counts as "javascript:".

// The address's scheme in lower case, without the colon; empty when the
// address is relative.
QString JumpURLScheme(const QString &url);

// Why visitors cannot be sent to the address, in one sentence; empty when
// they can.
QString JumpURLProblem(const QString &url);
