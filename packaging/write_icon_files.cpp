// Writes the program's icon as the desktop's icon theme wants it: one SVG and PNG files of the
// usual sizes, all drawn from the design of the window's icon.
//   write_icon_files <folder> <icon name>
// makes <folder>/scalable/apps/<name>.svg and <folder>/<n>x<n>/apps/<name>.png.
#include <cstdio>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "ui/shared/program_icon.h"

namespace {

bool Write(const QString& path, const QByteArray& contents) {
  QFile file(path);
  return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) &&
         file.write(contents) == contents.size();
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fputs("usage: write_icon_files <folder> <icon name>\n", stderr);
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  const QString name = QString::fromLocal8Bit(argv[2]);
  bool written = Write(folder + QStringLiteral("/scalable/apps/") + name + QStringLiteral(".svg"),
                       ProgramIconSvg());
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    const QString path =
        QStringLiteral("%1/%2x%2/apps/%3.png").arg(folder, QString::number(size), name);
    written = written && QDir().mkpath(QFileInfo(path).path()) &&
              ProgramIconImage(size).save(path, "PNG");
  }
  if (!written) {
    std::fprintf(stderr, "write_icon_files: cannot write the icons into %s\n", argv[1]);
    return 1;
  }
  return 0;
}
