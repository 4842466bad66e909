// Keeps the reader-bindings object library non-empty before any family registers.
namespace hoofline {
int readerBindingsAnchor = 0;
}
