"""The pictures, one module a family. Each module's pictures() yields its Picture values."""
