@echo off
rem Registers the libraries in this folder and tells Word to load the add-in. Run it as an administrator.
rem The files must stay where they are afterwards.
setlocal

rem Word 2002/2003 is a 32-bit program: on 64-bit Windows only the 32-bit tools write where it looks.
set "SYSTEM=%SystemRoot%\System32"
if exist "%SystemRoot%\SysWOW64\regsvr32.exe" set "SYSTEM=%SystemRoot%\SysWOW64"
set "ENTRY=HKLM\Software\Microsoft\Office\Word\Addins\Quillmark.Quillmark"

"%SYSTEM%\regsvr32.exe" /s "%~dp0Ravelink.dll"
if errorlevel 1 goto failed
"%SYSTEM%\regsvr32.exe" /s "%~dp0Quillmark.dll"
if errorlevel 1 goto failed

rem Other programs may depend on a tools library that is registered already.
"%SYSTEM%\reg.exe" query "HKCR\CLSID\{5B07B2DB-ADEB-497B-AD64-73B38756DF45}" >nul 2>nul
if not errorlevel 1 goto entry
"%SYSTEM%\reg.exe" query "HKCR\CLSID\{DF608F6C-1893-4C1B-A7F1-8A0C3814ED52}" >nul 2>nul
if not errorlevel 1 goto entry
"%SYSTEM%\regsvr32.exe" /s "%~dp0QVTools.dll"
if errorlevel 1 goto failed

:entry
"%SYSTEM%\reg.exe" add "%ENTRY%" /v FriendlyName /d Quillmark /f >nul
if errorlevel 1 goto failed
"%SYSTEM%\reg.exe" add "%ENTRY%" /v LoadBehavior /t REG_DWORD /d 3 /f >nul
if errorlevel 1 goto failed

echo Quillmark is installed.
exit /b 0

:failed
echo Quillmark could not be installed. Run this file as an administrator, beside the three libraries.
exit /b 1
