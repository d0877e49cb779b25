#pragma once

#include <QString>

// The package's web address: the public address of the folder on the
// owner's web space that the package folder is uploaded into, such as
// "https://www.myshop.com/audio/" for a package that visitors reach at
// "https://www.myshop.com/audio/Promo/". With it, the tags an owner pastes
// are absolute, so one tag works on every page of the site, whatever its
// folder or permalink. Only http:// and https:// addresses are taken.

// The address as packages carry it: the scheme and host in lower case,
// every character a URL may not hold as it is percent-encoded (the
// apostrophe too, so that the address fits a quoted attribute or script
// string), and a trailing '/'. Empty when the text is empty or is no
// http:// or https:// address of a host without a user, a query or a
// fragment.
QString NormalizedWebAddress(const QString &address);

// Why a typed address cannot be taken, in one sentence for the owner;
// empty when it can, and for an empty text (no address).
QString WebAddressProblem(const QString &typed);

// A warning for an address that is taken but will trouble visitors: an
// http:// address, whose files pages served over https refuse (mixed
// content). Empty otherwise.
QString WebAddressWarning(const QString &address);

// The web address of the package folder of `projectName` under
// `webAddress` (a normalized one), ending in '/'; the name is percent-encoded
// as addresses carry it ("Bäckerei" as "B%C3%A4ckerei", a blank as "%20").
// Empty when `webAddress` is empty.
QString PackageWebAddress(const QString &webAddress, const QString &projectName);

// The web address a package folder's own address lies under: the address
// with its last folder taken away ("https://www.myshop.com/audio/Promo/"
// gives "https://www.myshop.com/audio/"). Empty when it is no http:// or
// https:// address of a folder inside a host.
QString ParentWebAddress(const QString &packageAddress);
